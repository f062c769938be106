<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>band</name>
    <message>
        <source>first digit</source>
        <translation>erste Ziffer</translation>
    </message>
    <message>
        <source>second digit</source>
        <translation>zweite Ziffer</translation>
    </message>
    <message>
        <source>third digit</source>
        <translation>dritte Ziffer</translation>
    </message>
    <message>
        <source>multiplier</source>
        <translation>Multiplikator</translation>
    </message>
    <message>
        <source>tolerance</source>
        <translation>Toleranz</translation>
    </message>
</context>
<context>
    <name>choice</name>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last two items of a choice: &quot;blue or violet&quot;, &quot;5 or 10&quot;.</extracomment>
        <translation>%1 oder %2</translation>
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
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>black</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>braun</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violett</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>grau</translation>
    </message>
    <message>
        <source>white</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>silber</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>gold</translation>
    </message>
</context>
<context>
    <name>colours</name>
    <message>
        <source>%1 is not a colour</source>
        <translation>%1 ist keine Farbe</translation>
    </message>
    <message>
        <source>%1 could be %2</source>
        <extracomment>A shortened colour that several begin with: &quot;bl could be black or blue&quot;.</extracomment>
        <translation>%1 könnte %2 sein</translation>
    </message>
    <message>
        <source>%1 cannot be the first digit</source>
        <translation>%1 ist als erste Ziffer nicht möglich</translation>
    </message>
    <message>
        <source>%1 cannot be the second digit</source>
        <translation>%1 ist als zweite Ziffer nicht möglich</translation>
    </message>
    <message>
        <source>%1 cannot be the third digit</source>
        <translation>%1 ist als dritte Ziffer nicht möglich</translation>
    </message>
    <message>
        <source>%1 cannot be the multiplier</source>
        <translation>%1 ist als Multiplikator nicht möglich</translation>
    </message>
    <message>
        <source>%1 cannot be the tolerance</source>
        <translation>%1 ist als Toleranz nicht möglich</translation>
    </message>
    <message>
        <source>the window has no band for a sixth colour, the temperature coefficient</source>
        <extracomment>A sixth band gives the temperature coefficient.</extracomment>
        <translation>das Fenster hat keinen Ring für eine sechste Farbe, den Temperaturkoeffizienten</translation>
    </message>
    <message>
        <source>type three, four or five colours</source>
        <translation>geben Sie drei, vier oder fünf Farben ein</translation>
    </message>
</context>
<context>
    <name>entry</name>
    <message>
        <source>Typing a value or colours sets the bands.</source>
        <translation>Geben Sie einen Wert oder Farben ein, um die Ringe einzustellen.</translation>
    </message>
    <message>
        <source>%1, read from the other end</source>
        <extracomment>Typed colours that were read from the other end: the bands set, then how they were read.</extracomment>
        <translation>%1, vom anderen Ende her gelesen</translation>
    </message>
    <message>
        <source>%1, the tolerance band left as it was</source>
        <extracomment>Three typed colours: the bands set; the tolerance band keeps its colour.</extracomment>
        <translation>%1, der Toleranzring bleibt unverändert</translation>
    </message>
    <message>
        <source>value or colours to set the bands</source>
        <translation>Wert oder Farben zum Einstellen der Ringe</translation>
    </message>
    <message>
        <source>entry for a value or colours, Enter sets the bands</source>
        <translation>Eingabefeld für einen Wert oder Farben, die Eingabetaste stellt die Ringe ein</translation>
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
        <translation>Widerstand, %1</translation>
    </message>
</context>
<context>
    <name>result</name>
    <message numerus="yes">
        <source>%1 ohms</source>
        <comment>a whole number of ohms</comment>
        <translation>
            <numerusform>%1 Ohm</numerusform>
            <numerusform>%1 Ohm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 ohms</source>
        <comment>a number of ohms with decimals; the count is its whole part</comment>
        <translation>
            <numerusform>%1 Ohm</numerusform>
            <numerusform>%1 Ohm</numerusform>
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
            <numerusform>%1 Gigaohm</numerusform>
            <numerusform>%1 Gigaohm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 gigohms</source>
        <comment>a whole number of gigohms</comment>
        <translation>
            <numerusform>%1 Gigaohm</numerusform>
            <numerusform>%1 Gigaohm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 megohms</source>
        <comment>a number of megohms with decimals; the count is its whole part</comment>
        <translation>
            <numerusform>%1 Megaohm</numerusform>
            <numerusform>%1 Megaohm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 megohms</source>
        <comment>a whole number of megohms</comment>
        <translation>
            <numerusform>%1 Megaohm</numerusform>
            <numerusform>%1 Megaohm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 kilohms</source>
        <comment>a number of kilohms with decimals; the count is its whole part</comment>
        <translation>
            <numerusform>%1 Kiloohm</numerusform>
            <numerusform>%1 Kiloohm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 kilohms</source>
        <comment>a whole number of kilohms</comment>
        <translation>
            <numerusform>%1 Kiloohm</numerusform>
            <numerusform>%1 Kiloohm</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>standard</name>
    <message>
        <source>not a standard value, nearest E24 %1, E96 %2</source>
        <extracomment>The nearest standard values: &quot;4.7 kΩ&quot; and &quot;4.75 kΩ&quot;.</extracomment>
        <translation>kein Normwert, nächstliegender E24-Wert %1, E96-Wert %2</translation>
    </message>
    <message>
        <source>a standard %1 value</source>
        <extracomment>Said after a result: the coarsest series that holds it, &quot;a standard E6 value&quot;.</extracomment>
        <translation>ein Normwert der Reihe %1</translation>
    </message>
    <message>
        <source>not a standard value, nearest E24 %1</source>
        <extracomment>Said after a result: &quot;not a standard value, nearest E24 4.7 kilohms&quot;.</extracomment>
        <translation>kein Normwert, nächstliegender E24-Wert %1</translation>
    </message>
    <message>
        <source>a standard value of the %1 series</source>
        <extracomment>%1 lists the series: &quot;E12, E24 and E48&quot;.</extracomment>
        <translation>ein Normwert aus %1</translation>
    </message>
</context>
<context>
    <name>start</name>
    <message>
        <source>ignoring %1=%2: not a scale from %3 to %4</source>
        <translation>%1=%2 wird nicht beachtet: kein Skalierungsfaktor von %3 bis %4</translation>
    </message>
    <message>
        <source>ignoring %1=%2: not scales from %3 to %4</source>
        <translation>%1=%2 wird nicht beachtet: keine Skalierungsfaktoren von %3 bis %4</translation>
    </message>
    <message>
        <source>the Wayland platform plugin is not installed (Debian&apos;s package %1)</source>
        <translation>das Wayland-Plattform-Plugin ist nicht installiert (Debian-Paket %1)</translation>
    </message>
    <message>
        <source>the X11 platform plugin is not installed (Debian&apos;s package %1)</source>
        <translation>das X11-Plattform-Plugin ist nicht installiert (Debian-Paket %1)</translation>
    </message>
    <message>
        <source>unknown window-system platform %1 (%2)</source>
        <translation>unbekannte Fenstersystem-Plattform %1 (%2)</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland compositor through %1</source>
        <translation>keine Verbindung zum Wayland-Compositor über %1</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland display %1</source>
        <translation>keine Verbindung zum Wayland-Display %1</translation>
    </message>
    <message>
        <source>cannot open display %1</source>
        <translation>Display %1 lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>no display to open the window on (%1 and %2 are not set)</source>
        <translation>kein Display, auf dem sich das Fenster öffnen ließe (%1 und %2 sind nicht gesetzt)</translation>
    </message>
    <message>
        <source>cannot open an X display: %1 is not set</source>
        <translation>es lässt sich kein X-Display öffnen: %1 ist nicht gesetzt</translation>
    </message>
    <message>
        <source>the window-system platform %1 cannot start</source>
        <translation>die Fenstersystem-Plattform %1 lässt sich nicht starten</translation>
    </message>
    <message>
        <source>cannot start the window system</source>
        <translation>das Fenstersystem lässt sich nicht starten</translation>
    </message>
    <message>
        <source>%1; the window opens on the X display %2 instead</source>
        <extracomment>Why Qt could not use the platforms it tried first, then where the window opens.</extracomment>
        <translation>%1; das Fenster öffnet sich stattdessen auf dem X-Display %2</translation>
    </message>
    <message>
        <source>%1; the window opens on the platform %2 instead</source>
        <translation>%1; das Fenster öffnet sich stattdessen auf der Plattform %2</translation>
    </message>
    <message numerus="yes">
        <source>the screen&apos;s colour depth (%n bits) cannot show the window; %1 bits or more are needed</source>
        <translation>
            <numerusform>bei der Farbtiefe des Bildschirms (%n Bit) lässt sich das Fenster nicht darstellen; nötig sind %1 Bit oder mehr</numerusform>
            <numerusform>bei der Farbtiefe des Bildschirms (%n Bit) lässt sich das Fenster nicht darstellen; nötig sind %1 Bit oder mehr</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the Wayland display %1 did not answer within %n seconds</source>
        <translation>
            <numerusform>das Wayland-Display %1 hat nicht innerhalb von %n Sekunde geantwortet</numerusform>
            <numerusform>das Wayland-Display %1 hat nicht innerhalb von %n Sekunden geantwortet</numerusform>
        </translation>
    </message>
    <message>
        <source>the Wayland display %1 announced over %2 interfaces, more than any compositor has</source>
        <translation>das Wayland-Display %1 hat mehr als %2 Schnittstellen gemeldet, so viele hat kein Compositor</translation>
    </message>
    <message>
        <source>the Wayland display %1 closed the connection before it had answered</source>
        <translation>das Wayland-Display %1 hat die Verbindung geschlossen, ohne zu antworten</translation>
    </message>
    <message>
        <source>the Wayland display %1 answered with what is not the Wayland protocol</source>
        <translation>das Wayland-Display %1 hat nicht im Wayland-Protokoll geantwortet</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland display %1: its socket path is longer than the %2 bytes a socket address holds</source>
        <translation>keine Verbindung zum Wayland-Display %1: sein Socket-Pfad ist länger als die %2 Bytes, die eine Socket-Adresse fasst</translation>
    </message>
    <message>
        <source>the Wayland display %1 raised protocol error %2 of %3 on object %4: %5</source>
        <extracomment>%2 is the error&apos;s number among those of the interface %3, such as wl_display.</extracomment>
        <translation>das Wayland-Display %1 hat den Protokollfehler %2 von %3 an Objekt %4 gemeldet: %5</translation>
    </message>
    <message>
        <source>the Wayland display %1 stopped reading what the program sent it</source>
        <translation>das Wayland-Display %1 hat aufgehört zu lesen, was das Programm ihm schickt</translation>
    </message>
</context>
<context>
    <name>swatch</name>
    <message>
        <source>times %1</source>
        <comment>a multiplier</comment>
        <translation>mal %1</translation>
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
            <numerusform>%1 Prozent</numerusform>
            <numerusform>%1 Prozent</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 percent</source>
        <comment>a tolerance with decimals; the count is its whole part</comment>
        <translation>
            <numerusform>%1 Prozent</numerusform>
            <numerusform>%1 Prozent</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>typed colour</name>
    <message>
        <source>black</source>
        <extracomment>The names of a colour a user may type, separated by spaces: the usual name, then others.</extracomment>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>braun</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün gruen</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>violet purple</source>
        <translation>violett lila</translation>
    </message>
    <message>
        <source>grey gray</source>
        <translation>grau</translation>
    </message>
    <message>
        <source>white</source>
        <translation>weiß weiss</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>gold</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>silber</translation>
    </message>
</context>
<context>
    <name>value</name>
    <message>
        <source>at most three significant digits</source>
        <translation>höchstens drei signifikante Ziffern</translation>
    </message>
    <message>
        <source>m could mean milli or mega, write M for mega</source>
        <extracomment>&quot;1m&quot; typed: lower-case m is milli in SI, and mega in the window&apos;s own &quot;1 m&quot; caption.</extracomment>
        <translation>m kann Milli oder Mega bedeuten, schreiben Sie M für Mega</translation>
    </message>
    <message>
        <source>below %1 ohms, the smallest value the bands show</source>
        <translation>unter %1 Ohm, dem kleinsten Wert, den die Ringe zeigen</translation>
    </message>
    <message>
        <source>not a multiple of %1 ohms</source>
        <translation>kein Vielfaches von %1 Ohm</translation>
    </message>
    <message>
        <source>above %1 gigohms, the largest value the bands show</source>
        <translation>über %1 Gigaohm, dem größten Wert, den die Ringe zeigen</translation>
    </message>
    <message>
        <source>not a resistance, a tolerance or colours</source>
        <translation>weder ein Widerstandswert noch eine Toleranz noch Farben</translation>
    </message>
    <message>
        <source>the bands show no sign</source>
        <translation>die Ringe zeigen kein Vorzeichen</translation>
    </message>
    <message>
        <source>%1 could mean %2 or %3, type the one you mean</source>
        <extracomment>A number that the user&apos;s locale may have grouped: &quot;1.000 could mean 1000 or 1,000, ...&quot;</extracomment>
        <translation>%1 kann %2 oder %3 bedeuten, geben Sie ein, was Sie meinen</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A typed text the bands cannot show: what was typed, then why.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>no tolerance band of that value, the tolerance is %1 percent</source>
        <extracomment>%1 is the choice of tolerances there are: &quot;1, 2, 5 or 10&quot;.</extracomment>
        <translation>kein Toleranzring mit diesem Wert, die Toleranz kann %1 Prozent betragen</translation>
    </message>
</context>
</TS>
