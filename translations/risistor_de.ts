<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
    <name>entry</name>
    <message>
        <source>value to set the bands</source>
        <translation>Wert, der die Ringe setzt</translation>
    </message>
    <message>
        <source>value entry, Enter sets the bands</source>
        <translation>Werteingabe, die Eingabetaste setzt die Ringe</translation>
    </message>
</context>
<context>
    <name>resistor</name>
    <message>
        <source>resistor: %1</source>
        <translation>Widerstand: %1</translation>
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
</context>
<context>
    <name>standard</name>
    <message>
        <source>a standard value of %1</source>
        <extracomment>%1 lists the series: &quot;E12, E24 and E48&quot;.</extracomment>
        <translation>ein Normwert aus %1</translation>
    </message>
    <message>
        <source>not a standard value; nearest E24 %1, E96 %2</source>
        <extracomment>The nearest standard values: &quot;4.7 kΩ&quot; and &quot;4.75 kΩ&quot;.</extracomment>
        <translation>kein Normwert; am nächsten E24 %1, E96 %2</translation>
    </message>
</context>
<context>
    <name>start</name>
    <message>
        <source>ignoring %1=%2: not a scale from %3 to %4</source>
        <translation>%1=%2 wird nicht beachtet: kein Maßstab von %3 bis %4</translation>
    </message>
    <message>
        <source>ignoring %1=%2: not scales from %3 to %4</source>
        <translation>%1=%2 wird nicht beachtet: keine Maßstäbe von %3 bis %4</translation>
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
        <translation>kein X-Display lässt sich öffnen: %1 ist nicht gesetzt</translation>
    </message>
    <message>
        <source>the window-system platform %1 cannot start</source>
        <translation>die Fenstersystem-Plattform %1 kann nicht starten</translation>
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
            <numerusform>die Farbtiefe des Bildschirms (%n Bit) kann das Fenster nicht darstellen; nötig sind %1 Bit oder mehr</numerusform>
            <numerusform>die Farbtiefe des Bildschirms (%n Bit) kann das Fenster nicht darstellen; nötig sind %1 Bit oder mehr</numerusform>
        </translation>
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
        <source>%1 percent</source>
        <comment>a tolerance</comment>
        <translation>%1 Prozent</translation>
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
        <source>%1: %2</source>
        <extracomment>A band just set, said to screen readers: the band, its colour.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>value</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A typed value the bands cannot show: the value, then why.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>at most three significant digits</source>
        <translation>höchstens drei signifikante Ziffern</translation>
    </message>
    <message>
        <source>below %1, the smallest value the bands show</source>
        <translation>unter %1, dem kleinsten Wert, den die Ringe zeigen</translation>
    </message>
    <message>
        <source>not a multiple of %1</source>
        <translation>kein Vielfaches von %1</translation>
    </message>
    <message>
        <source>above %1 G, the largest value the bands show</source>
        <translation>über %1 G, dem größten Wert, den die Ringe zeigen</translation>
    </message>
    <message>
        <source>no tolerance band of that value; the bands have %1 percent</source>
        <extracomment>%1 lists the tolerances there are: &quot;1, 2, 5 and 10&quot;.</extracomment>
        <translation>kein Toleranzring dieses Werts; die Ringe haben %1 Prozent</translation>
    </message>
    <message>
        <source>not a resistance or a tolerance</source>
        <translation>weder ein Widerstand noch eine Toleranz</translation>
    </message>
</context>
</TS>
