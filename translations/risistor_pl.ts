<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>band</name>
    <message>
        <source>first digit</source>
        <translation>pierwsza cyfra</translation>
    </message>
    <message>
        <source>second digit</source>
        <translation>druga cyfra</translation>
    </message>
    <message>
        <source>third digit</source>
        <translation>trzecia cyfra</translation>
    </message>
    <message>
        <source>multiplier</source>
        <translation>mnożnik</translation>
    </message>
    <message>
        <source>tolerance</source>
        <translation>tolerancja</translation>
    </message>
</context>
<context>
    <name>choice</name>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last two items of a choice: &quot;blue or violet&quot;, &quot;5 or 10&quot;.</extracomment>
        <translation>%1 lub %2</translation>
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
        <translation>czarny</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>brązowy</translation>
    </message>
    <message>
        <source>red</source>
        <translation>czerwony</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>pomarańczowy</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>żółty</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zielony</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>niebieski</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>fioletowy</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>szary</translation>
    </message>
    <message>
        <source>white</source>
        <translation>biały</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>srebrny</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>złoty</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>nieznany</translation>
    </message>
</context>
<context>
    <name>colours</name>
    <message>
        <source>%1 is not a colour</source>
        <translation>%1 nie jest nazwą koloru</translation>
    </message>
    <message>
        <source>%1 could be %2</source>
        <extracomment>A shortened colour that several begin with: &quot;bl could be black or blue&quot;.</extracomment>
        <translation>%1 może oznaczać %2</translation>
    </message>
    <message>
        <source>%1 cannot be the first digit</source>
        <translation>kolor %1 nie może oznaczać pierwszej cyfry</translation>
    </message>
    <message>
        <source>%1 cannot be the second digit</source>
        <translation>kolor %1 nie może oznaczać drugiej cyfry</translation>
    </message>
    <message>
        <source>%1 cannot be the third digit</source>
        <translation>kolor %1 nie może oznaczać trzeciej cyfry</translation>
    </message>
    <message>
        <source>%1 cannot be the multiplier</source>
        <translation>kolor %1 nie może oznaczać mnożnika</translation>
    </message>
    <message>
        <source>%1 cannot be the tolerance</source>
        <translation>kolor %1 nie może oznaczać tolerancji</translation>
    </message>
    <message>
        <source>the window has no band for a sixth colour, the temperature coefficient</source>
        <extracomment>A sixth band gives the temperature coefficient.</extracomment>
        <translation>okno nie ma paska na szósty kolor, oznaczający współczynnik temperaturowy</translation>
    </message>
    <message>
        <source>type three, four or five colours</source>
        <translation>należy wpisać trzy, cztery lub pięć kolorów</translation>
    </message>
</context>
<context>
    <name>entry</name>
    <message>
        <source>Typing a value or colours sets the bands.</source>
        <translation>Paski można ustawić, wpisując wartość lub kolory.</translation>
    </message>
    <message>
        <source>%1, read from the other end</source>
        <extracomment>Typed colours that were read from the other end: the bands set, then how they were read.</extracomment>
        <translation>%1, odczytano od drugiego końca</translation>
    </message>
    <message>
        <source>%1, the tolerance band left as it was</source>
        <extracomment>Three typed colours: the bands set; the tolerance band keeps its colour.</extracomment>
        <translation>%1, pasek tolerancji bez zmian</translation>
    </message>
    <message>
        <source>value or colours to set the bands</source>
        <translation>wartość lub kolory do ustawienia pasków</translation>
    </message>
    <message>
        <source>entry for a value or colours, Enter sets the bands</source>
        <translation>pole do wpisania wartości lub kolorów, klawisz Enter ustawia paski</translation>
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
        <translation>rezystor, %1</translation>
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
            <numerusform>%1 gigaoma</numerusform>
            <numerusform>%1 gigaoma</numerusform>
            <numerusform>%1 gigaoma</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 gigohms</source>
        <comment>a whole number of gigohms</comment>
        <translation>
            <numerusform>%1 gigaom</numerusform>
            <numerusform>%1 gigaomy</numerusform>
            <numerusform>%1 gigaomów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 megohms</source>
        <comment>a number of megohms with decimals; the count is its whole part</comment>
        <translation>
            <numerusform>%1 megaoma</numerusform>
            <numerusform>%1 megaoma</numerusform>
            <numerusform>%1 megaoma</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 megohms</source>
        <comment>a whole number of megohms</comment>
        <translation>
            <numerusform>%1 megaom</numerusform>
            <numerusform>%1 megaomy</numerusform>
            <numerusform>%1 megaomów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 kilohms</source>
        <comment>a number of kilohms with decimals; the count is its whole part</comment>
        <translation>
            <numerusform>%1 kilooma</numerusform>
            <numerusform>%1 kilooma</numerusform>
            <numerusform>%1 kilooma</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 kilohms</source>
        <comment>a whole number of kilohms</comment>
        <translation>
            <numerusform>%1 kiloom</numerusform>
            <numerusform>%1 kiloomy</numerusform>
            <numerusform>%1 kiloomów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 ohms</source>
        <comment>a number of ohms with decimals; the count is its whole part</comment>
        <translation>
            <numerusform>%1 oma</numerusform>
            <numerusform>%1 oma</numerusform>
            <numerusform>%1 oma</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 ohms</source>
        <comment>a whole number of ohms</comment>
        <translation>
            <numerusform>%1 om</numerusform>
            <numerusform>%1 omy</numerusform>
            <numerusform>%1 omów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>standard</name>
    <message>
        <source>a standard value of the %1 series</source>
        <extracomment>%1 lists the series: &quot;E12, E24 and E48&quot;.</extracomment>
        <translation>wartość znormalizowana należąca do %1</translation>
    </message>
    <message>
        <source>not a standard value, nearest E24 %1, E96 %2</source>
        <extracomment>The nearest standard values: &quot;4.7 kΩ&quot; and &quot;4.75 kΩ&quot;.</extracomment>
        <translation>nie jest to wartość znormalizowana, najbliższa w szeregu E24 to %1, w szeregu E96 to %2</translation>
    </message>
    <message>
        <source>a standard %1 value</source>
        <extracomment>Said after a result: the coarsest series that holds it, &quot;a standard E6 value&quot;.</extracomment>
        <translation>wartość znormalizowana z szeregu %1</translation>
    </message>
    <message>
        <source>not a standard value, nearest E24 %1</source>
        <extracomment>Said after a result: &quot;not a standard value, nearest E24 4.7 kilohms&quot;.</extracomment>
        <translation>nie jest to wartość znormalizowana, najbliższa w szeregu E24 to %1</translation>
    </message>
</context>
<context>
    <name>start</name>
    <message>
        <source>the Wayland platform plugin is not installed (Debian&apos;s package %1)</source>
        <translation>wtyczka platformy Wayland nie jest zainstalowana (pakiet Debiana %1)</translation>
    </message>
    <message>
        <source>the X11 platform plugin is not installed (Debian&apos;s package %1)</source>
        <translation>wtyczka platformy X11 nie jest zainstalowana (pakiet Debiana %1)</translation>
    </message>
    <message>
        <source>unknown window-system platform %1 (%2)</source>
        <translation>nieznana platforma systemu okien %1 (%2)</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland compositor through %1</source>
        <translation>nie można połączyć się z kompozytorem Wayland przez %1</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland display %1</source>
        <translation>nie można połączyć się z wyświetlaczem Wayland %1</translation>
    </message>
    <message>
        <source>cannot open display %1</source>
        <translation>nie można otworzyć wyświetlacza %1</translation>
    </message>
    <message>
        <source>no display to open the window on (%1 and %2 are not set)</source>
        <translation>brak wyświetlacza, na którym można by otworzyć okno (zmienne %1 i %2 nie są ustawione)</translation>
    </message>
    <message>
        <source>cannot open an X display: %1 is not set</source>
        <translation>nie można otworzyć wyświetlacza X: zmienna %1 nie jest ustawiona</translation>
    </message>
    <message>
        <source>the window-system platform %1 cannot start</source>
        <translation>nie można uruchomić platformy systemu okien %1</translation>
    </message>
    <message>
        <source>cannot start the window system</source>
        <translation>nie można uruchomić systemu okien</translation>
    </message>
    <message>
        <source>%1; the window opens on the X display %2 instead</source>
        <extracomment>Why Qt could not use the platforms it tried first, then where the window opens.</extracomment>
        <translation>%1; zamiast tego okno otworzy się na wyświetlaczu X %2</translation>
    </message>
    <message>
        <source>%1; the window opens on the platform %2 instead</source>
        <translation>%1; zamiast tego okno otworzy się na platformie %2</translation>
    </message>
    <message>
        <source>ignoring %1=%2: not a scale from %3 to %4</source>
        <translation>zignorowano %1=%2: to nie jest współczynnik skalowania z zakresu od %3 do %4</translation>
    </message>
    <message>
        <source>ignoring %1=%2: not scales from %3 to %4</source>
        <translation>zignorowano %1=%2: to nie są współczynniki skalowania z zakresu od %3 do %4</translation>
    </message>
    <message numerus="yes">
        <source>the screen&apos;s colour depth (%n bits) cannot show the window; %1 bits or more are needed</source>
        <translation>
            <numerusform>głębia kolorów ekranu (%n bit) nie wystarcza do wyświetlenia okna; potrzeba co najmniej %1 bitów</numerusform>
            <numerusform>głębia kolorów ekranu (%n bity) nie wystarcza do wyświetlenia okna; potrzeba co najmniej %1 bitów</numerusform>
            <numerusform>głębia kolorów ekranu (%n bitów) nie wystarcza do wyświetlenia okna; potrzeba co najmniej %1 bitów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the Wayland display %1 did not answer within %n seconds</source>
        <translation>
            <numerusform>wyświetlacz Wayland %1 nie odpowiedział w ciągu %n sekundy</numerusform>
            <numerusform>wyświetlacz Wayland %1 nie odpowiedział w ciągu %n sekund</numerusform>
            <numerusform>wyświetlacz Wayland %1 nie odpowiedział w ciągu %n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>the Wayland display %1 announced over %2 interfaces, more than any compositor has</source>
        <translation>wyświetlacz Wayland %1 zgłosił ponad %2 interfejsów, więcej niż ma jakikolwiek kompozytor</translation>
    </message>
    <message>
        <source>the Wayland display %1 closed the connection before it had answered</source>
        <translation>wyświetlacz Wayland %1 zamknął połączenie, zanim odpowiedział</translation>
    </message>
    <message>
        <source>the Wayland display %1 answered with what is not the Wayland protocol</source>
        <translation>wyświetlacz Wayland %1 odpowiedział czymś, co nie jest protokołem Wayland</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland display %1: its socket path is longer than the %2 bytes a socket address holds</source>
        <translation>nie można połączyć się z wyświetlaczem Wayland %1: ścieżka jego gniazda jest dłuższa niż %2 bajtów, które mieści adres gniazda</translation>
    </message>
    <message>
        <source>the Wayland display %1 raised protocol error %2 of %3 on object %4: %5</source>
        <extracomment>%2 is the error&apos;s number among those of the interface %3, such as wl_display.</extracomment>
        <translation>wyświetlacz Wayland %1 zgłosił błąd protokołu %2 interfejsu %3 dla obiektu %4: %5</translation>
    </message>
    <message>
        <source>the Wayland display %1 stopped reading what the program sent it</source>
        <translation>wyświetlacz Wayland %1 przestał odczytywać to, co wysyła mu program</translation>
    </message>
</context>
<context>
    <name>swatch</name>
    <message>
        <source>times %1</source>
        <comment>a multiplier</comment>
        <translation>razy %1</translation>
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
            <numerusform>%1 procent</numerusform>
            <numerusform>%1 procent</numerusform>
            <numerusform>%1 procent</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 percent</source>
        <comment>a tolerance with decimals; the count is its whole part</comment>
        <translation>
            <numerusform>%1 procent</numerusform>
            <numerusform>%1 procent</numerusform>
            <numerusform>%1 procent</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>typed colour</name>
    <message>
        <source>black</source>
        <extracomment>The names of a colour a user may type, separated by spaces: the usual name, then others.</extracomment>
        <translation>czarny czarna czarne</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>brązowy brązowa brązowe brąz</translation>
    </message>
    <message>
        <source>red</source>
        <translation>czerwony czerwona czerwone</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>pomarańczowy pomarańczowa pomarańczowe oranżowy</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>żółty żółta żółte zolty zolta zolte</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zielony zielona zielone</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>niebieski niebieska niebieskie</translation>
    </message>
    <message>
        <source>violet purple</source>
        <translation>fioletowy fioletowa fioletowe fiolet lila</translation>
    </message>
    <message>
        <source>grey gray</source>
        <translation>szary szara szare popielaty</translation>
    </message>
    <message>
        <source>white</source>
        <translation>biały biała białe bialy biala biale</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>złoty złota złote zloty zlota zlote złoto zloto</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>srebrny srebrna srebrne srebro</translation>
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
        <translation>m może oznaczać mili lub mega, dla mega należy wpisać wielką literę M</translation>
    </message>
    <message>
        <source>at most three significant digits</source>
        <translation>najwyżej trzy cyfry znaczące</translation>
    </message>
    <message>
        <source>below %1 ohms, the smallest value the bands show</source>
        <translation>poniżej %1 oma, czyli najmniejszej wartości, jaką można oznaczyć paskami</translation>
    </message>
    <message>
        <source>not a multiple of %1 ohms</source>
        <translation>nie jest wielokrotnością %1 oma</translation>
    </message>
    <message>
        <source>above %1 gigohms, the largest value the bands show</source>
        <translation>powyżej %1 gigaoma, czyli największej wartości, jaką można oznaczyć paskami</translation>
    </message>
    <message>
        <source>not a resistance, a tolerance or colours</source>
        <translation>to ani wartość rezystancji, ani tolerancja, ani kolory</translation>
    </message>
    <message>
        <source>no tolerance band of that value, the tolerance is %1 percent</source>
        <extracomment>%1 is the choice of tolerances there are: &quot;1, 2, 5 or 10&quot;.</extracomment>
        <translation>nie ma paska tolerancji o takiej wartości, tolerancja może wynosić %1 procent</translation>
    </message>
    <message>
        <source>the bands show no sign</source>
        <translation>paskami nie można oznaczyć znaku plus ani minus</translation>
    </message>
    <message>
        <source>%1 could mean %2 or %3, type the one you mean</source>
        <extracomment>A number that the user&apos;s locale may have grouped: &quot;1.000 could mean 1000 or 1,000, ...&quot;</extracomment>
        <translation>%1 może oznaczać %2 lub %3, należy wpisać tę wartość, o którą chodzi</translation>
    </message>
</context>
</TS>
