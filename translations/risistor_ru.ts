<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>band</name>
    <message>
        <source>first digit</source>
        <translation>первая цифра</translation>
    </message>
    <message>
        <source>second digit</source>
        <translation>вторая цифра</translation>
    </message>
    <message>
        <source>third digit</source>
        <translation>третья цифра</translation>
    </message>
    <message>
        <source>multiplier</source>
        <translation>множитель</translation>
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
        <translation>%1 или %2</translation>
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
        <translation>чёрный</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>коричневый</translation>
    </message>
    <message>
        <source>red</source>
        <translation>красный</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>оранжевый</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>жёлтый</translation>
    </message>
    <message>
        <source>green</source>
        <translation>зелёный</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>синий</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>фиолетовый</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>серый</translation>
    </message>
    <message>
        <source>white</source>
        <translation>белый</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>серебряный</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>золотой</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>неизвестный</translation>
    </message>
</context>
<context>
    <name>colours</name>
    <message>
        <source>%1 is not a colour</source>
        <translation>%1 не является названием цвета</translation>
    </message>
    <message>
        <source>%1 could be %2</source>
        <extracomment>A shortened colour that several begin with: &quot;bl could be black or blue&quot;.</extracomment>
        <translation>%1 может означать %2</translation>
    </message>
    <message>
        <source>%1 cannot be the first digit</source>
        <translation>%1 не может быть первой цифрой</translation>
    </message>
    <message>
        <source>%1 cannot be the second digit</source>
        <translation>%1 не может быть второй цифрой</translation>
    </message>
    <message>
        <source>%1 cannot be the third digit</source>
        <translation>%1 не может быть третьей цифрой</translation>
    </message>
    <message>
        <source>%1 cannot be the multiplier</source>
        <translation>%1 не может быть множителем</translation>
    </message>
    <message>
        <source>%1 cannot be the tolerance</source>
        <translation>%1 не может обозначать допуск</translation>
    </message>
    <message>
        <source>the window has no band for a sixth colour, the temperature coefficient</source>
        <extracomment>A sixth band gives the temperature coefficient.</extracomment>
        <translation>в окне нет полосы для шестого цвета, температурного коэффициента</translation>
    </message>
    <message>
        <source>type three, four or five colours</source>
        <translation>введите три, четыре или пять цветов</translation>
    </message>
</context>
<context>
    <name>entry</name>
    <message>
        <source>Typing a value or colours sets the bands.</source>
        <translation>Полосы можно задать, введя значение или цвета.</translation>
    </message>
    <message>
        <source>%1, read from the other end</source>
        <extracomment>Typed colours that were read from the other end: the bands set, then how they were read.</extracomment>
        <translation>%1, прочитано с другого конца</translation>
    </message>
    <message>
        <source>%1, the tolerance band left as it was</source>
        <extracomment>Three typed colours: the bands set; the tolerance band keeps its colour.</extracomment>
        <translation>%1, полоса допуска не изменена</translation>
    </message>
    <message>
        <source>value or colours to set the bands</source>
        <translation>значение или цвета, чтобы задать полосы</translation>
    </message>
    <message>
        <source>entry for a value or colours, Enter sets the bands</source>
        <translation>поле ввода значения или цветов, Enter задаёт полосы</translation>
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
            <numerusform>%1 гигаома</numerusform>
            <numerusform>%1 гигаома</numerusform>
            <numerusform>%1 гигаома</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 gigohms</source>
        <comment>a whole number of gigohms</comment>
        <translation>
            <numerusform>%1 гигаом</numerusform>
            <numerusform>%1 гигаома</numerusform>
            <numerusform>%1 гигаом</numerusform>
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
            <numerusform>%1 мегаома</numerusform>
            <numerusform>%1 мегаом</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 kilohms</source>
        <comment>a number of kilohms with decimals; the count is its whole part</comment>
        <translation>
            <numerusform>%1 килоома</numerusform>
            <numerusform>%1 килоома</numerusform>
            <numerusform>%1 килоома</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 kilohms</source>
        <comment>a whole number of kilohms</comment>
        <translation>
            <numerusform>%1 килоом</numerusform>
            <numerusform>%1 килоома</numerusform>
            <numerusform>%1 килоом</numerusform>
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
            <numerusform>%1 ома</numerusform>
            <numerusform>%1 ом</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>standard</name>
    <message>
        <source>a standard value of the %1 series</source>
        <extracomment>%1 lists the series: &quot;E12, E24 and E48&quot;.</extracomment>
        <translation>стандартный номинал по %1</translation>
    </message>
    <message>
        <source>not a standard value, nearest E24 %1, E96 %2</source>
        <extracomment>The nearest standard values: &quot;4.7 kΩ&quot; and &quot;4.75 kΩ&quot;.</extracomment>
        <translation>нестандартный номинал, ближайший в ряду E24 равен %1, в ряду E96 равен %2</translation>
    </message>
    <message>
        <source>a standard %1 value</source>
        <extracomment>Said after a result: the coarsest series that holds it, &quot;a standard E6 value&quot;.</extracomment>
        <translation>стандартный номинал ряда %1</translation>
    </message>
    <message>
        <source>not a standard value, nearest E24 %1</source>
        <extracomment>Said after a result: &quot;not a standard value, nearest E24 4.7 kilohms&quot;.</extracomment>
        <translation>нестандартный номинал, ближайший в ряду E24 равен %1</translation>
    </message>
</context>
<context>
    <name>start</name>
    <message>
        <source>the Wayland platform plugin is not installed (Debian&apos;s package %1)</source>
        <translation>модуль платформы Wayland не установлен (пакет Debian %1)</translation>
    </message>
    <message>
        <source>the X11 platform plugin is not installed (Debian&apos;s package %1)</source>
        <translation>модуль платформы X11 не установлен (пакет Debian %1)</translation>
    </message>
    <message>
        <source>unknown window-system platform %1 (%2)</source>
        <translation>неизвестная платформа оконной системы %1 (%2)</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland compositor through %1</source>
        <translation>не удаётся подключиться к композитору Wayland через %1</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland display %1</source>
        <translation>не удаётся подключиться к дисплею Wayland %1</translation>
    </message>
    <message>
        <source>cannot open display %1</source>
        <translation>не удаётся открыть дисплей %1</translation>
    </message>
    <message>
        <source>no display to open the window on (%1 and %2 are not set)</source>
        <translation>нет дисплея, на котором можно открыть окно (переменные %1 и %2 не заданы)</translation>
    </message>
    <message>
        <source>cannot open an X display: %1 is not set</source>
        <translation>не удаётся открыть дисплей X: переменная %1 не задана</translation>
    </message>
    <message>
        <source>the window-system platform %1 cannot start</source>
        <translation>не удаётся запустить платформу оконной системы %1</translation>
    </message>
    <message>
        <source>cannot start the window system</source>
        <translation>не удаётся запустить оконную систему</translation>
    </message>
    <message>
        <source>%1; the window opens on the X display %2 instead</source>
        <extracomment>Why Qt could not use the platforms it tried first, then where the window opens.</extracomment>
        <translation>%1; вместо этого окно откроется на дисплее X %2</translation>
    </message>
    <message>
        <source>%1; the window opens on the platform %2 instead</source>
        <translation>%1; вместо этого окно откроется на платформе %2</translation>
    </message>
    <message>
        <source>ignoring %1=%2: not a scale from %3 to %4</source>
        <translation>%1=%2 не учитывается: это не коэффициент масштабирования от %3 до %4</translation>
    </message>
    <message>
        <source>ignoring %1=%2: not scales from %3 to %4</source>
        <translation>%1=%2 не учитывается: это не коэффициенты масштабирования от %3 до %4</translation>
    </message>
    <message numerus="yes">
        <source>the screen&apos;s colour depth (%n bits) cannot show the window; %1 bits or more are needed</source>
        <translation>
            <numerusform>глубина цвета экрана (%n бит) недостаточна для показа окна; нужно не менее %1 бит</numerusform>
            <numerusform>глубина цвета экрана (%n бита) недостаточна для показа окна; нужно не менее %1 бит</numerusform>
            <numerusform>глубина цвета экрана (%n бит) недостаточна для показа окна; нужно не менее %1 бит</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the Wayland display %1 did not answer within %n seconds</source>
        <translation>
            <numerusform>дисплей Wayland %1 не ответил за %n секунду</numerusform>
            <numerusform>дисплей Wayland %1 не ответил за %n секунды</numerusform>
            <numerusform>дисплей Wayland %1 не ответил за %n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>the Wayland display %1 announced over %2 interfaces, more than any compositor has</source>
        <translation>дисплей Wayland %1 объявил более %2 интерфейсов, больше, чем бывает у любого композитора</translation>
    </message>
    <message>
        <source>the Wayland display %1 closed the connection before it had answered</source>
        <translation>дисплей Wayland %1 закрыл соединение, не успев ответить</translation>
    </message>
    <message>
        <source>the Wayland display %1 answered with what is not the Wayland protocol</source>
        <translation>дисплей Wayland %1 ответил не по протоколу Wayland</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland display %1: its socket path is longer than the %2 bytes a socket address holds</source>
        <translation>не удаётся подключиться к дисплею Wayland %1: путь к его сокету длиннее %2 байт, которые вмещает адрес сокета</translation>
    </message>
    <message>
        <source>the Wayland display %1 raised protocol error %2 of %3 on object %4: %5</source>
        <extracomment>%2 is the error&apos;s number among those of the interface %3, such as wl_display.</extracomment>
        <translation>дисплей Wayland %1 сообщил об ошибке протокола %2 интерфейса %3 для объекта %4: %5</translation>
    </message>
    <message>
        <source>the Wayland display %1 stopped reading what the program sent it</source>
        <translation>дисплей Wayland %1 перестал читать то, что ему отправляет программа</translation>
    </message>
</context>
<context>
    <name>swatch</name>
    <message>
        <source>times %1</source>
        <comment>a multiplier</comment>
        <translation>умножить на %1</translation>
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
            <numerusform>%1 процент</numerusform>
            <numerusform>%1 процента</numerusform>
            <numerusform>%1 процентов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 percent</source>
        <comment>a tolerance with decimals; the count is its whole part</comment>
        <translation>
            <numerusform>%1 процента</numerusform>
            <numerusform>%1 процента</numerusform>
            <numerusform>%1 процента</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>typed colour</name>
    <message>
        <source>black</source>
        <extracomment>The names of a colour a user may type, separated by spaces: the usual name, then others.</extracomment>
        <translation>чёрный черный чёрная черная</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>коричневый коричневая</translation>
    </message>
    <message>
        <source>red</source>
        <translation>красный красная</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>оранжевый оранжевая</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>жёлтый желтый жёлтая желтая</translation>
    </message>
    <message>
        <source>green</source>
        <translation>зелёный зеленый зелёная зеленая</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>синий синяя голубой голубая</translation>
    </message>
    <message>
        <source>violet purple</source>
        <translation>фиолетовый фиолетовая пурпурный пурпурная</translation>
    </message>
    <message>
        <source>grey gray</source>
        <translation>серый серая</translation>
    </message>
    <message>
        <source>white</source>
        <translation>белый белая</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>золотой золотая золотистый золотистая золото</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>серебряный серебряная серебристый серебристая серебро</translation>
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
        <translation>m может означать милли или мега, для мега введите M</translation>
    </message>
    <message>
        <source>at most three significant digits</source>
        <translation>не более трёх значащих цифр</translation>
    </message>
    <message>
        <source>below %1 ohms, the smallest value the bands show</source>
        <translation>меньше %1 ома, а это наименьшее значение, которое могут показать полосы</translation>
    </message>
    <message>
        <source>not a multiple of %1 ohms</source>
        <translation>не кратно %1 ома</translation>
    </message>
    <message>
        <source>above %1 gigohms, the largest value the bands show</source>
        <translation>больше %1 гигаома, а это наибольшее значение, которое могут показать полосы</translation>
    </message>
    <message>
        <source>not a resistance, a tolerance or colours</source>
        <translation>не значение сопротивления, не допуск и не цвета</translation>
    </message>
    <message>
        <source>no tolerance band of that value, the tolerance is %1 percent</source>
        <extracomment>%1 is the choice of tolerances there are: &quot;1, 2, 5 or 10&quot;.</extracomment>
        <translation>нет полосы допуска с таким значением, допуск может быть %1 процентов</translation>
    </message>
    <message>
        <source>the bands show no sign</source>
        <translation>полосы не показывают знак числа</translation>
    </message>
    <message>
        <source>%1 could mean %2 or %3, type the one you mean</source>
        <extracomment>A number that the user&apos;s locale may have grouped: &quot;1.000 could mean 1000 or 1,000, ...&quot;</extracomment>
        <translation>%1 может означать %2 или %3, введите нужное значение</translation>
    </message>
</context>
</TS>
