<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>band</name>
    <message>
        <source>first digit</source>
        <translation>eerste cijfer</translation>
    </message>
    <message>
        <source>second digit</source>
        <translation>tweede cijfer</translation>
    </message>
    <message>
        <source>third digit</source>
        <translation>derde cijfer</translation>
    </message>
    <message>
        <source>multiplier</source>
        <translation>vermenigvuldigingsfactor</translation>
    </message>
    <message>
        <source>tolerance</source>
        <translation>tolerantie</translation>
    </message>
</context>
<context>
    <name>choice</name>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last two items of a choice: &quot;blue or violet&quot;, &quot;5 or 10&quot;.</extracomment>
        <translation>%1 of %2</translation>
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
        <source>unknown</source>
        <translation>onbekend</translation>
    </message>
    <message>
        <source>black</source>
        <translation>zwart</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>bruin</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rood</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>oranje</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>geel</translation>
    </message>
    <message>
        <source>green</source>
        <translation>groen</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blauw</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>grijs</translation>
    </message>
    <message>
        <source>white</source>
        <translation>wit</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>zilver</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>goud</translation>
    </message>
</context>
<context>
    <name>colours</name>
    <message>
        <source>%1 is not a colour</source>
        <translation>%1 is geen kleur</translation>
    </message>
    <message>
        <source>%1 could be %2</source>
        <extracomment>A shortened colour that several begin with: &quot;bl could be black or blue&quot;.</extracomment>
        <translation>%1 kan %2 zijn</translation>
    </message>
    <message>
        <source>%1 cannot be the first digit</source>
        <translation>%1 kan niet het eerste cijfer zijn</translation>
    </message>
    <message>
        <source>%1 cannot be the second digit</source>
        <translation>%1 kan niet het tweede cijfer zijn</translation>
    </message>
    <message>
        <source>%1 cannot be the third digit</source>
        <translation>%1 kan niet het derde cijfer zijn</translation>
    </message>
    <message>
        <source>%1 cannot be the multiplier</source>
        <translation>%1 kan niet de vermenigvuldigingsfactor zijn</translation>
    </message>
    <message>
        <source>%1 cannot be the tolerance</source>
        <translation>%1 kan niet de tolerantie zijn</translation>
    </message>
    <message>
        <source>the window has no band for a sixth colour, the temperature coefficient</source>
        <extracomment>A sixth band gives the temperature coefficient.</extracomment>
        <translation>het venster heeft geen ring voor een zesde kleur, de temperatuurcoëfficiënt</translation>
    </message>
    <message>
        <source>type three, four or five colours</source>
        <translation>typ drie, vier of vijf kleuren</translation>
    </message>
</context>
<context>
    <name>entry</name>
    <message>
        <source>Typing a value or colours sets the bands.</source>
        <translation>Door een waarde of kleuren te typen stelt u de ringen in.</translation>
    </message>
    <message>
        <source>%1, read from the other end</source>
        <extracomment>Typed colours that were read from the other end: the bands set, then how they were read.</extracomment>
        <translation>%1, vanaf de andere kant gelezen</translation>
    </message>
    <message>
        <source>%1, the tolerance band left as it was</source>
        <extracomment>Three typed colours: the bands set; the tolerance band keeps its colour.</extracomment>
        <translation>%1, de tolerantiering blijft ongewijzigd</translation>
    </message>
    <message>
        <source>value or colours to set the bands</source>
        <translation>waarde of kleuren om de ringen in te stellen</translation>
    </message>
    <message>
        <source>entry for a value or colours, Enter sets the bands</source>
        <translation>invoerveld voor een waarde of kleuren, Enter stelt de ringen in</translation>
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
        <translation>weerstand, %1</translation>
    </message>
</context>
<context>
    <name>result</name>
    <message numerus="yes">
        <source>%1 ohms</source>
        <comment>a whole number of ohms</comment>
        <translation>
            <numerusform>%1 ohm</numerusform>
            <numerusform>%1 ohm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 ohms</source>
        <comment>a number of ohms with decimals; the count is its whole part</comment>
        <translation>
            <numerusform>%1 ohm</numerusform>
            <numerusform>%1 ohm</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Items said one after another: a result&apos;s (&quot;4700 ohms, 5 percent&quot;), the bands&apos; colours.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 gigohms</source>
        <comment>a number of gigohms with decimals; the count is its whole part</comment>
        <translation>
            <numerusform>%1 gigaohm</numerusform>
            <numerusform>%1 gigaohm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 gigohms</source>
        <comment>a whole number of gigohms</comment>
        <translation>
            <numerusform>%1 gigaohm</numerusform>
            <numerusform>%1 gigaohm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 megohms</source>
        <comment>a number of megohms with decimals; the count is its whole part</comment>
        <translation>
            <numerusform>%1 megaohm</numerusform>
            <numerusform>%1 megaohm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 megohms</source>
        <comment>a whole number of megohms</comment>
        <translation>
            <numerusform>%1 megaohm</numerusform>
            <numerusform>%1 megaohm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 kilohms</source>
        <comment>a number of kilohms with decimals; the count is its whole part</comment>
        <translation>
            <numerusform>%1 kiloohm</numerusform>
            <numerusform>%1 kiloohm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 kilohms</source>
        <comment>a whole number of kilohms</comment>
        <translation>
            <numerusform>%1 kiloohm</numerusform>
            <numerusform>%1 kiloohm</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>standard</name>
    <message>
        <source>not a standard value, nearest E24 %1, E96 %2</source>
        <extracomment>The nearest standard values: &quot;4.7 kΩ&quot; and &quot;4.75 kΩ&quot;.</extracomment>
        <translation>geen standaardwaarde, de dichtstbijzijnde in E24 is %1, in E96 %2</translation>
    </message>
    <message>
        <source>a standard %1 value</source>
        <extracomment>Said after a result: the coarsest series that holds it, &quot;a standard E6 value&quot;.</extracomment>
        <translation>een standaardwaarde uit de reeks %1</translation>
    </message>
    <message>
        <source>not a standard value, nearest E24 %1</source>
        <extracomment>Said after a result: &quot;not a standard value, nearest E24 4.7 kilohms&quot;.</extracomment>
        <translation>geen standaardwaarde, de dichtstbijzijnde in E24 is %1</translation>
    </message>
    <message>
        <source>a standard value of the %1 series</source>
        <extracomment>%1 lists the series: &quot;E12, E24 and E48&quot;.</extracomment>
        <translation>een standaardwaarde uit %1</translation>
    </message>
</context>
<context>
    <name>start</name>
    <message>
        <source>ignoring %1=%2: not a scale from %3 to %4</source>
        <translation>%1=%2 genegeerd: geen schaalfactor van %3 tot %4</translation>
    </message>
    <message>
        <source>ignoring %1=%2: not scales from %3 to %4</source>
        <translation>%1=%2 genegeerd: geen schaalfactoren van %3 tot %4</translation>
    </message>
    <message>
        <source>the Wayland platform plugin is not installed (Debian&apos;s package %1)</source>
        <translation>de platformplug-in voor Wayland is niet geïnstalleerd (Debian-pakket %1)</translation>
    </message>
    <message>
        <source>the X11 platform plugin is not installed (Debian&apos;s package %1)</source>
        <translation>de platformplug-in voor X11 is niet geïnstalleerd (Debian-pakket %1)</translation>
    </message>
    <message>
        <source>unknown window-system platform %1 (%2)</source>
        <translation>onbekend venstersysteemplatform %1 (%2)</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland compositor through %1</source>
        <translation>kan geen verbinding maken met de Wayland-compositor via %1</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland display %1</source>
        <translation>kan geen verbinding maken met het Wayland-scherm %1</translation>
    </message>
    <message>
        <source>cannot open display %1</source>
        <translation>kan scherm %1 niet openen</translation>
    </message>
    <message>
        <source>no display to open the window on (%1 and %2 are not set)</source>
        <translation>geen scherm om het venster op te openen (%1 en %2 zijn niet ingesteld)</translation>
    </message>
    <message>
        <source>cannot open an X display: %1 is not set</source>
        <translation>kan geen X-scherm openen: %1 is niet ingesteld</translation>
    </message>
    <message>
        <source>the window-system platform %1 cannot start</source>
        <translation>het venstersysteemplatform %1 kan niet starten</translation>
    </message>
    <message>
        <source>cannot start the window system</source>
        <translation>kan het venstersysteem niet starten</translation>
    </message>
    <message>
        <source>%1; the window opens on the X display %2 instead</source>
        <extracomment>Why Qt could not use the platforms it tried first, then where the window opens.</extracomment>
        <translation>%1; het venster wordt in plaats daarvan op X-scherm %2 geopend</translation>
    </message>
    <message>
        <source>%1; the window opens on the platform %2 instead</source>
        <translation>%1; het venster wordt in plaats daarvan op platform %2 geopend</translation>
    </message>
    <message numerus="yes">
        <source>the screen&apos;s colour depth (%n bits) cannot show the window; %1 bits or more are needed</source>
        <translation>
            <numerusform>bij de kleurdiepte van het scherm (%n bit) kan het venster niet worden weergegeven; er zijn %1 bits of meer nodig</numerusform>
            <numerusform>bij de kleurdiepte van het scherm (%n bits) kan het venster niet worden weergegeven; er zijn %1 bits of meer nodig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the Wayland display %1 did not answer within %n seconds</source>
        <translation>
            <numerusform>het Wayland-scherm %1 heeft niet binnen %n seconde geantwoord</numerusform>
            <numerusform>het Wayland-scherm %1 heeft niet binnen %n seconden geantwoord</numerusform>
        </translation>
    </message>
    <message>
        <source>the Wayland display %1 announced over %2 interfaces, more than any compositor has</source>
        <translation>het Wayland-scherm %1 meldde meer dan %2 interfaces, zoveel heeft geen enkele compositor</translation>
    </message>
    <message>
        <source>the Wayland display %1 closed the connection before it had answered</source>
        <translation>het Wayland-scherm %1 heeft de verbinding gesloten zonder te antwoorden</translation>
    </message>
    <message>
        <source>the Wayland display %1 answered with what is not the Wayland protocol</source>
        <translation>het Wayland-scherm %1 antwoordde niet in het Wayland-protocol</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland display %1: its socket path is longer than the %2 bytes a socket address holds</source>
        <translation>kan geen verbinding maken met het Wayland-scherm %1: het socketpad is langer dan de %2 bytes die een socketadres bevat</translation>
    </message>
    <message>
        <source>the Wayland display %1 raised protocol error %2 of %3 on object %4: %5</source>
        <extracomment>%2 is the error&apos;s number among those of the interface %3, such as wl_display.</extracomment>
        <translation>het Wayland-scherm %1 meldde protocolfout %2 van %3 op object %4: %5</translation>
    </message>
    <message>
        <source>the Wayland display %1 stopped reading what the program sent it</source>
        <translation>het Wayland-scherm %1 is gestopt met lezen wat het programma stuurt</translation>
    </message>
</context>
<context>
    <name>swatch</name>
    <message>
        <source>times %1</source>
        <comment>a multiplier</comment>
        <translation>maal %1</translation>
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
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 percent</source>
        <comment>a whole number of percent</comment>
        <translation>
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
        </translation>
    </message>
</context>
<context>
    <name>typed colour</name>
    <message>
        <source>black</source>
        <extracomment>The names of a colour a user may type, separated by spaces: the usual name, then others.</extracomment>
        <translation>zwart</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>bruin</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rood</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>oranje</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>geel</translation>
    </message>
    <message>
        <source>green</source>
        <translation>groen</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blauw</translation>
    </message>
    <message>
        <source>violet purple</source>
        <translation>violet paars</translation>
    </message>
    <message>
        <source>grey gray</source>
        <translation>grijs</translation>
    </message>
    <message>
        <source>white</source>
        <translation>wit</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>goud</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>zilver</translation>
    </message>
</context>
<context>
    <name>value</name>
    <message>
        <source>at most three significant digits</source>
        <translation>hoogstens drie significante cijfers</translation>
    </message>
    <message>
        <source>m could mean milli or mega, write M for mega</source>
        <extracomment>&quot;1m&quot; typed: lower-case m is milli in SI, and mega in the window&apos;s own &quot;1 m&quot; caption.</extracomment>
        <translation>m kan milli of mega betekenen, schrijf M voor mega</translation>
    </message>
    <message>
        <source>below %1 ohms, the smallest value the bands show</source>
        <translation>kleiner dan %1 ohm, de kleinste waarde die de ringen tonen</translation>
    </message>
    <message>
        <source>not a multiple of %1 ohms</source>
        <translation>geen veelvoud van %1 ohm</translation>
    </message>
    <message>
        <source>above %1 gigohms, the largest value the bands show</source>
        <translation>groter dan %1 gigaohm, de grootste waarde die de ringen tonen</translation>
    </message>
    <message>
        <source>not a resistance, a tolerance or colours</source>
        <translation>geen weerstandswaarde, tolerantie of kleuren</translation>
    </message>
    <message>
        <source>the bands show no sign</source>
        <translation>de ringen tonen geen voorteken</translation>
    </message>
    <message>
        <source>%1 could mean %2 or %3, type the one you mean</source>
        <extracomment>A number that the user&apos;s locale may have grouped: &quot;1.000 could mean 1000 or 1,000, ...&quot;</extracomment>
        <translation>%1 kan %2 of %3 betekenen, typ wat u bedoelt</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A typed text the bands cannot show: what was typed, then why.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>no tolerance band of that value, the tolerance is %1 percent</source>
        <extracomment>%1 is the choice of tolerances there are: &quot;1, 2, 5 or 10&quot;.</extracomment>
        <translation>geen tolerantiering met die waarde, de tolerantie kan %1 procent zijn</translation>
    </message>
</context>
</TS>
