<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>band</name>
    <message>
        <source>first digit</source>
        <translation>перша цифра</translation>
    </message>
    <message>
        <source>second digit</source>
        <translation>друга цифра</translation>
    </message>
    <message>
        <source>third digit</source>
        <translation>третя цифра</translation>
    </message>
    <message>
        <source>multiplier</source>
        <translation>множник</translation>
    </message>
    <message>
        <source>tolerance</source>
        <translation>допуск</translation>
    </message>
</context>
<context>
    <name>choice</name>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last two items of a choice: &quot;blue or violet&quot;, &quot;5 or 10&quot;.</extracomment>
        <translation>%1 або %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>An item of a choice before the rest of it: &quot;black&quot; and &quot;blue or violet&quot; in &quot;black, blue or violet&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>colour</name>
    <message>
        <source>black</source>
        <translation>чорний</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>коричневий</translation>
    </message>
    <message>
        <source>red</source>
        <translation>червоний</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>помаранчевий</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>жовтий</translation>
    </message>
    <message>
        <source>green</source>
        <translation>зелений</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>синій</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>фіолетовий</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>сірий</translation>
    </message>
    <message>
        <source>white</source>
        <translation>білий</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>срібний</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>золотий</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>невідомий</translation>
    </message>
</context>
<context>
    <name>colours</name>
    <message>
        <source>%1 is not a colour</source>
        <translation>%1 не є назвою кольору</translation>
    </message>
    <message>
        <source>%1 could be %2</source>
        <extracomment>A shortened colour that several begin with: &quot;bl could be black or blue&quot;.</extracomment>
        <translation>%1 може означати %2</translation>
    </message>
    <message>
        <source>%1 cannot be the first digit</source>
        <translation>%1 не може бути першою цифрою</translation>
    </message>
    <message>
        <source>%1 cannot be the second digit</source>
        <translation>%1 не може бути другою цифрою</translation>
    </message>
    <message>
        <source>%1 cannot be the third digit</source>
        <translation>%1 не може бути третьою цифрою</translation>
    </message>
    <message>
        <source>%1 cannot be the multiplier</source>
        <translation>%1 не може бути множником</translation>
    </message>
    <message>
        <source>%1 cannot be the tolerance</source>
        <translation>%1 не може позначати допуск</translation>
    </message>
    <message>
        <source>the window has no band for a sixth colour, the temperature coefficient</source>
        <extracomment>A sixth band gives the temperature coefficient.</extracomment>
        <translation>у вікні немає смуги для шостого кольору, температурного коефіцієнта</translation>
    </message>
    <message>
        <source>type three, four or five colours</source>
        <translation>введіть три, чотири або п’ять кольорів</translation>
    </message>
</context>
<context>
    <name>entry</name>
    <message>
        <source>Typing a value or colours sets the bands.</source>
        <translation>Смуги можна задати, ввівши значення або кольори.</translation>
    </message>
    <message>
        <source>%1, read from the other end</source>
        <extracomment>Typed colours that were read from the other end: the bands set, then how they were read.</extracomment>
        <translation>%1, прочитано з іншого кінця</translation>
    </message>
    <message>
        <source>%1, the tolerance band left as it was</source>
        <extracomment>Three typed colours: the bands set; the tolerance band keeps its colour.</extracomment>
        <translation>%1, смугу допуску не змінено</translation>
    </message>
    <message>
        <source>value or colours to set the bands</source>
        <translation>значення або кольори, щоб задати смуги</translation>
    </message>
    <message>
        <source>entry for a value or colours, Enter sets the bands</source>
        <translation>поле введення значення або кольорів, Enter задає смуги</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Typed colours confirmed below the resistor: the bands set, then the result.</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>resistor</name>
    <message>
        <source>resistor, %1</source>
        <translation>резистор, %1</translation>
    </message>
</context>
<context>
    <name>result</name>
    <message>
        <source>%1, %2</source>
        <extracomment>Items said one after another: a result&apos;s (&quot;4700 ohms, 5 percent&quot;), the bands&apos; colours.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 gigohms</source>
        <comment>a number of gigohms with decimals; the count is its whole part</comment>
        <translation>
            <numerusform>%1 гігаома</numerusform>
            <numerusform>%1 гігаома</numerusform>
            <numerusform>%1 гігаома</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 gigohms</source>
        <comment>a whole number of gigohms</comment>
        <translation>
            <numerusform>%1 гігаом</numerusform>
            <numerusform>%1 гігаоми</numerusform>
            <numerusform>%1 гігаомів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 megohms</source>
        <comment>a number of megohms with decimals; the count is its whole part</comment>
        <translation>
            <numerusform>%1 мегаома</numerusform>
            <numerusform>%1 мегаома</numerusform>
            <numerusform>%1 мегаома</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 megohms</source>
        <comment>a whole number of megohms</comment>
        <translation>
            <numerusform>%1 мегаом</numerusform>
            <numerusform>%1 мегаоми</numerusform>
            <numerusform>%1 мегаомів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 kilohms</source>
        <comment>a number of kilohms with decimals; the count is its whole part</comment>
        <translation>
            <numerusform>%1 кілоома</numerusform>
            <numerusform>%1 кілоома</numerusform>
            <numerusform>%1 кілоома</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 kilohms</source>
        <comment>a whole number of kilohms</comment>
        <translation>
            <numerusform>%1 кілоом</numerusform>
            <numerusform>%1 кілооми</numerusform>
            <numerusform>%1 кілоомів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 ohms</source>
        <comment>a number of ohms with decimals; the count is its whole part</comment>
        <translation>
            <numerusform>%1 ома</numerusform>
            <numerusform>%1 ома</numerusform>
            <numerusform>%1 ома</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 ohms</source>
        <comment>a whole number of ohms</comment>
        <translation>
            <numerusform>%1 ом</numerusform>
            <numerusform>%1 оми</numerusform>
            <numerusform>%1 омів</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>standard</name>
    <message>
        <source>a standard value of the %1 series</source>
        <extracomment>%1 lists the series: &quot;E12, E24 and E48&quot;.</extracomment>
        <translation>стандартний номінал за %1</translation>
    </message>
    <message>
        <source>not a standard value, nearest E24 %1, E96 %2</source>
        <extracomment>The nearest standard values: &quot;4.7 kΩ&quot; and &quot;4.75 kΩ&quot;.</extracomment>
        <translation>нестандартний номінал, найближчий у ряді E24 дорівнює %1, у ряді E96 дорівнює %2</translation>
    </message>
    <message>
        <source>a standard %1 value</source>
        <extracomment>Said after a result: the coarsest series that holds it, &quot;a standard E6 value&quot;.</extracomment>
        <translation>стандартний номінал ряду %1</translation>
    </message>
    <message>
        <source>not a standard value, nearest E24 %1</source>
        <extracomment>Said after a result: &quot;not a standard value, nearest E24 4.7 kilohms&quot;.</extracomment>
        <translation>нестандартний номінал, найближчий у ряді E24 дорівнює %1</translation>
    </message>
</context>
<context>
    <name>start</name>
    <message>
        <source>the Wayland platform plugin is not installed (Debian&apos;s package %1)</source>
        <translation>модуль платформи Wayland не встановлено (пакунок Debian %1)</translation>
    </message>
    <message>
        <source>the X11 platform plugin is not installed (Debian&apos;s package %1)</source>
        <translation>модуль платформи X11 не встановлено (пакунок Debian %1)</translation>
    </message>
    <message>
        <source>unknown window-system platform %1 (%2)</source>
        <translation>невідома платформа віконної системи %1 (%2)</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland compositor through %1</source>
        <translation>не вдається під’єднатися до композитора Wayland через %1</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland display %1</source>
        <translation>не вдається під’єднатися до дисплея Wayland %1</translation>
    </message>
    <message>
        <source>cannot open display %1</source>
        <translation>не вдається відкрити дисплей %1</translation>
    </message>
    <message>
        <source>no display to open the window on (%1 and %2 are not set)</source>
        <translation>немає дисплея, на якому можна відкрити вікно (змінні %1 і %2 не задано)</translation>
    </message>
    <message>
        <source>cannot open an X display: %1 is not set</source>
        <translation>не вдається відкрити дисплей X: змінну %1 не задано</translation>
    </message>
    <message>
        <source>the window-system platform %1 cannot start</source>
        <translation>не вдається запустити платформу віконної системи %1</translation>
    </message>
    <message>
        <source>cannot start the window system</source>
        <translation>не вдається запустити віконну систему</translation>
    </message>
    <message>
        <source>%1; the window opens on the X display %2 instead</source>
        <extracomment>Why Qt could not use the platforms it tried first, then where the window opens.</extracomment>
        <translation>%1; натомість вікно відкриється на дисплеї X %2</translation>
    </message>
    <message>
        <source>%1; the window opens on the platform %2 instead</source>
        <translation>%1; натомість вікно відкриється на платформі %2</translation>
    </message>
    <message>
        <source>ignoring %1=%2: not a scale from %3 to %4</source>
        <translation>%1=%2 не враховано: це не коефіцієнт масштабування від %3 до %4</translation>
    </message>
    <message>
        <source>ignoring %1=%2: not scales from %3 to %4</source>
        <translation>%1=%2 не враховано: це не коефіцієнти масштабування від %3 до %4</translation>
    </message>
    <message numerus="yes">
        <source>the screen&apos;s colour depth (%n bits) cannot show the window; %1 bits or more are needed</source>
        <translation>
            <numerusform>глибина кольору екрана (%n біт) недостатня для показу вікна; потрібно щонайменше %1 бітів</numerusform>
            <numerusform>глибина кольору екрана (%n біти) недостатня для показу вікна; потрібно щонайменше %1 бітів</numerusform>
            <numerusform>глибина кольору екрана (%n бітів) недостатня для показу вікна; потрібно щонайменше %1 бітів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the Wayland display %1 did not answer within %n seconds</source>
        <translation>
            <numerusform>дисплей Wayland %1 не відповів за %n секунду</numerusform>
            <numerusform>дисплей Wayland %1 не відповів за %n секунди</numerusform>
            <numerusform>дисплей Wayland %1 не відповів за %n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>the Wayland display %1 announced over %2 interfaces, more than any compositor has</source>
        <translation>дисплей Wayland %1 оголосив понад %2 інтерфейсів, більше, ніж має будь-який композитор</translation>
    </message>
    <message>
        <source>the Wayland display %1 closed the connection before it had answered</source>
        <translation>дисплей Wayland %1 закрив з’єднання, не встигнувши відповісти</translation>
    </message>
    <message>
        <source>the Wayland display %1 answered with what is not the Wayland protocol</source>
        <translation>дисплей Wayland %1 відповів не за протоколом Wayland</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland display %1: its socket path is longer than the %2 bytes a socket address holds</source>
        <translation>не вдається під’єднатися до дисплея Wayland %1: шлях до його сокета довший за %2 байтів, які вміщує адреса сокета</translation>
    </message>
    <message>
        <source>the Wayland display %1 raised protocol error %2 of %3 on object %4: %5</source>
        <extracomment>%2 is the error&apos;s number among those of the interface %3, such as wl_display.</extracomment>
        <translation>дисплей Wayland %1 повідомив про помилку протоколу %2 інтерфейсу %3 для об’єкта %4: %5</translation>
    </message>
    <message>
        <source>the Wayland display %1 stopped reading what the program sent it</source>
        <translation>дисплей Wayland %1 перестав читати те, що йому надсилає програма</translation>
    </message>
</context>
<context>
    <name>swatch</name>
    <message>
        <source>times %1</source>
        <comment>a multiplier</comment>
        <translation>помножити на %1</translation>
    </message>
    <message>
        <source>%1, %2 — %3</source>
        <extracomment>A swatch&apos;s tooltip: its colour, what it stands for, its band.</extracomment>
        <translation>%1, %2 — %3</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>A swatch&apos;s name for screen readers: its band, its colour, what it stands for.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A band just set, said to screen readers: the band, its colour (&quot;first digit yellow&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 percent</source>
        <comment>a whole number of percent</comment>
        <translation>
            <numerusform>%1 відсоток</numerusform>
            <numerusform>%1 відсотки</numerusform>
            <numerusform>%1 відсотків</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 percent</source>
        <comment>a tolerance with decimals; the count is its whole part</comment>
        <translation>
            <numerusform>%1 відсотка</numerusform>
            <numerusform>%1 відсотка</numerusform>
            <numerusform>%1 відсотка</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>typed colour</name>
    <message>
        <source>black</source>
        <extracomment>The names of a colour a user may type, separated by spaces: the usual name, then others.</extracomment>
        <translation>чорний чорна</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>коричневий коричнева</translation>
    </message>
    <message>
        <source>red</source>
        <translation>червоний червона</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>помаранчевий помаранчева оранжевий оранжева</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>жовтий жовта</translation>
    </message>
    <message>
        <source>green</source>
        <translation>зелений зелена</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>синій синя блакитний блакитна</translation>
    </message>
    <message>
        <source>violet purple</source>
        <translation>фіолетовий фіолетова пурпуровий пурпурова</translation>
    </message>
    <message>
        <source>grey gray</source>
        <translation>сірий сіра</translation>
    </message>
    <message>
        <source>white</source>
        <translation>білий біла</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>золотий золота золотистий золотиста золото</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>срібний срібна сріблястий срібляста срібло</translation>
    </message>
</context>
<context>
    <name>value</name>
    <message>
        <source>%1, %2</source>
        <extracomment>A typed text the bands cannot show: what was typed, then why.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>m could mean milli or mega, write M for mega</source>
        <extracomment>&quot;1m&quot; typed: lower-case m is milli in SI, and mega in the window&apos;s own &quot;1 m&quot; caption.</extracomment>
        <translation>m може означати мілі або мега, для мега введіть M</translation>
    </message>
    <message>
        <source>at most three significant digits</source>
        <translation>не більше трьох значущих цифр</translation>
    </message>
    <message>
        <source>below %1 ohms, the smallest value the bands show</source>
        <translation>менше ніж %1 ома, а це найменше значення, яке можуть показати смуги</translation>
    </message>
    <message>
        <source>not a multiple of %1 ohms</source>
        <translation>не кратне %1 ома</translation>
    </message>
    <message>
        <source>above %1 gigohms, the largest value the bands show</source>
        <translation>більше ніж %1 гігаома, а це найбільше значення, яке можуть показати смуги</translation>
    </message>
    <message>
        <source>not a resistance, a tolerance or colours</source>
        <translation>не значення опору, не допуск і не кольори</translation>
    </message>
    <message>
        <source>no tolerance band of that value, the tolerance is %1 percent</source>
        <extracomment>%1 is the choice of tolerances there are: &quot;1, 2, 5 or 10&quot;.</extracomment>
        <translation>немає смуги допуску з таким значенням, допуск може бути %1 відсотків</translation>
    </message>
    <message>
        <source>the bands show no sign</source>
        <translation>смуги не показують знака числа</translation>
    </message>
    <message>
        <source>%1 could mean %2 or %3, type the one you mean</source>
        <extracomment>A number that the user&apos;s locale may have grouped: &quot;1.000 could mean 1000 or 1,000, ...&quot;</extracomment>
        <translation>%1 може означати %2 або %3, введіть потрібне значення</translation>
    </message>
</context>
</TS>
