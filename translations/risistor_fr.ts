<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>band</name>
    <message>
        <source>first digit</source>
        <translation>premier chiffre</translation>
    </message>
    <message>
        <source>second digit</source>
        <translation>deuxième chiffre</translation>
    </message>
    <message>
        <source>third digit</source>
        <translation>troisième chiffre</translation>
    </message>
    <message>
        <source>multiplier</source>
        <translation>multiplicateur</translation>
    </message>
    <message>
        <source>tolerance</source>
        <translation>tolérance</translation>
    </message>
</context>
<context>
    <name>choice</name>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last two items of a choice: &quot;blue or violet&quot;, &quot;5 or 10&quot;.</extracomment>
        <translation>%1 ou %2</translation>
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
        <translation>couleur inconnue</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marron</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>argent</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>or</translation>
    </message>
</context>
<context>
    <name>colours</name>
    <message>
        <source>%1 is not a colour</source>
        <translation>%1 n’est pas une couleur</translation>
    </message>
    <message>
        <source>%1 could be %2</source>
        <extracomment>A shortened colour that several begin with: &quot;bl could be black or blue&quot;.</extracomment>
        <translation>%1 pourrait être %2</translation>
    </message>
    <message>
        <source>%1 cannot be the first digit</source>
        <translation>%1 ne peut pas être le premier chiffre</translation>
    </message>
    <message>
        <source>%1 cannot be the second digit</source>
        <translation>%1 ne peut pas être le deuxième chiffre</translation>
    </message>
    <message>
        <source>%1 cannot be the third digit</source>
        <translation>%1 ne peut pas être le troisième chiffre</translation>
    </message>
    <message>
        <source>%1 cannot be the multiplier</source>
        <translation>%1 ne peut pas être le multiplicateur</translation>
    </message>
    <message>
        <source>%1 cannot be the tolerance</source>
        <translation>%1 ne peut pas être la tolérance</translation>
    </message>
    <message>
        <source>the window has no band for a sixth colour, the temperature coefficient</source>
        <extracomment>A sixth band gives the temperature coefficient.</extracomment>
        <translation>la fenêtre n’a pas de sixième anneau, celui du coefficient de température</translation>
    </message>
    <message>
        <source>type three, four or five colours</source>
        <translation>saisissez trois, quatre ou cinq couleurs</translation>
    </message>
</context>
<context>
    <name>entry</name>
    <message>
        <source>Typing a value or colours sets the bands.</source>
        <translation>Saisissez une valeur ou des couleurs pour régler les anneaux.</translation>
    </message>
    <message>
        <source>%1, read from the other end</source>
        <extracomment>Typed colours that were read from the other end: the bands set, then how they were read.</extracomment>
        <translation>%1, lues dans l’autre sens</translation>
    </message>
    <message>
        <source>%1, the tolerance band left as it was</source>
        <extracomment>Three typed colours: the bands set; the tolerance band keeps its colour.</extracomment>
        <translation>%1, l’anneau de tolérance reste inchangé</translation>
    </message>
    <message>
        <source>value or colours to set the bands</source>
        <translation>valeur ou couleurs pour régler les anneaux</translation>
    </message>
    <message>
        <source>entry for a value or colours, Enter sets the bands</source>
        <translation>champ de saisie d’une valeur ou de couleurs, la touche Entrée règle les anneaux</translation>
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
        <translation>résistance, %1</translation>
    </message>
</context>
<context>
    <name>result</name>
    <message numerus="yes">
        <source>%1 ohms</source>
        <comment>a whole number of ohms</comment>
        <translation>
            <numerusform>%1 ohm</numerusform>
            <numerusform>%1 ohms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 ohms</source>
        <comment>a number of ohms with decimals; the count is its whole part</comment>
        <translation>
            <numerusform>%1 ohm</numerusform>
            <numerusform>%1 ohms</numerusform>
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
            <numerusform>%1 gigaohms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 gigohms</source>
        <comment>a whole number of gigohms</comment>
        <translation>
            <numerusform>%1 gigaohm</numerusform>
            <numerusform>%1 gigaohms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 megohms</source>
        <comment>a number of megohms with decimals; the count is its whole part</comment>
        <translation>
            <numerusform>%1 mégohm</numerusform>
            <numerusform>%1 mégohms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 megohms</source>
        <comment>a whole number of megohms</comment>
        <translation>
            <numerusform>%1 mégohm</numerusform>
            <numerusform>%1 mégohms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 kilohms</source>
        <comment>a number of kilohms with decimals; the count is its whole part</comment>
        <translation>
            <numerusform>%1 kilohm</numerusform>
            <numerusform>%1 kilohms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 kilohms</source>
        <comment>a whole number of kilohms</comment>
        <translation>
            <numerusform>%1 kilohm</numerusform>
            <numerusform>%1 kilohms</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>standard</name>
    <message>
        <source>not a standard value, nearest E24 %1, E96 %2</source>
        <extracomment>The nearest standard values: &quot;4.7 kΩ&quot; and &quot;4.75 kΩ&quot;.</extracomment>
        <translation>valeur non normalisée, la plus proche en E24 est %1, en E96 %2</translation>
    </message>
    <message>
        <source>a standard %1 value</source>
        <extracomment>Said after a result: the coarsest series that holds it, &quot;a standard E6 value&quot;.</extracomment>
        <translation>valeur normalisée de la série %1</translation>
    </message>
    <message>
        <source>not a standard value, nearest E24 %1</source>
        <extracomment>Said after a result: &quot;not a standard value, nearest E24 4.7 kilohms&quot;.</extracomment>
        <translation>valeur non normalisée, la plus proche en E24 est %1</translation>
    </message>
    <message>
        <source>a standard value of the %1 series</source>
        <extracomment>%1 lists the series: &quot;E12, E24 and E48&quot;.</extracomment>
        <translation>valeur normalisée en %1</translation>
    </message>
</context>
<context>
    <name>start</name>
    <message>
        <source>ignoring %1=%2: not a scale from %3 to %4</source>
        <translation>%1=%2 ignoré&#xa0;: le facteur d’échelle doit être compris entre %3 et %4</translation>
    </message>
    <message>
        <source>ignoring %1=%2: not scales from %3 to %4</source>
        <translation>%1=%2 ignoré&#xa0;: les facteurs d’échelle doivent être compris entre %3 et %4</translation>
    </message>
    <message>
        <source>the Wayland platform plugin is not installed (Debian&apos;s package %1)</source>
        <translation>le greffon de plateforme Wayland n’est pas installé (paquet Debian %1)</translation>
    </message>
    <message>
        <source>the X11 platform plugin is not installed (Debian&apos;s package %1)</source>
        <translation>le greffon de plateforme X11 n’est pas installé (paquet Debian %1)</translation>
    </message>
    <message>
        <source>unknown window-system platform %1 (%2)</source>
        <translation>plateforme de système de fenêtrage %1 inconnue (%2)</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland compositor through %1</source>
        <translation>impossible de se connecter au compositeur Wayland via %1</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland display %1</source>
        <translation>impossible de se connecter à l’affichage Wayland %1</translation>
    </message>
    <message>
        <source>cannot open display %1</source>
        <translation>impossible d’ouvrir l’affichage %1</translation>
    </message>
    <message>
        <source>no display to open the window on (%1 and %2 are not set)</source>
        <translation>aucun affichage où ouvrir la fenêtre (%1 et %2 ne sont pas définis)</translation>
    </message>
    <message>
        <source>cannot open an X display: %1 is not set</source>
        <translation>impossible d’ouvrir un affichage X&#xa0;: %1 n’est pas défini</translation>
    </message>
    <message>
        <source>the window-system platform %1 cannot start</source>
        <translation>la plateforme de système de fenêtrage %1 ne peut pas démarrer</translation>
    </message>
    <message>
        <source>cannot start the window system</source>
        <translation>impossible de démarrer le système de fenêtrage</translation>
    </message>
    <message>
        <source>%1; the window opens on the X display %2 instead</source>
        <extracomment>Why Qt could not use the platforms it tried first, then where the window opens.</extracomment>
        <translation>%1&#xa0;; la fenêtre s’ouvre à la place sur l’affichage X %2</translation>
    </message>
    <message>
        <source>%1; the window opens on the platform %2 instead</source>
        <translation>%1&#xa0;; la fenêtre s’ouvre à la place sur la plateforme %2</translation>
    </message>
    <message numerus="yes">
        <source>the screen&apos;s colour depth (%n bits) cannot show the window; %1 bits or more are needed</source>
        <translation>
            <numerusform>la profondeur de couleur de l’écran (%n bit) ne permet pas d’afficher la fenêtre&#xa0;; il faut au moins %1 bits</numerusform>
            <numerusform>la profondeur de couleur de l’écran (%n bits) ne permet pas d’afficher la fenêtre&#xa0;; il faut au moins %1 bits</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the Wayland display %1 did not answer within %n seconds</source>
        <translation>
            <numerusform>l’affichage Wayland %1 n’a pas répondu en %n seconde</numerusform>
            <numerusform>l’affichage Wayland %1 n’a pas répondu en %n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>the Wayland display %1 announced over %2 interfaces, more than any compositor has</source>
        <translation>l’affichage Wayland %1 a annoncé plus de %2 interfaces, plus qu’aucun compositeur n’en a</translation>
    </message>
    <message>
        <source>the Wayland display %1 closed the connection before it had answered</source>
        <translation>l’affichage Wayland %1 a fermé la connexion avant d’avoir répondu</translation>
    </message>
    <message>
        <source>the Wayland display %1 answered with what is not the Wayland protocol</source>
        <translation>l’affichage Wayland %1 a répondu par autre chose que le protocole Wayland</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland display %1: its socket path is longer than the %2 bytes a socket address holds</source>
        <translation>impossible de se connecter à l’affichage Wayland %1&#xa0;: son chemin de socket dépasse les %2 octets que peut contenir une adresse de socket</translation>
    </message>
    <message>
        <source>the Wayland display %1 raised protocol error %2 of %3 on object %4: %5</source>
        <extracomment>%2 is the error&apos;s number among those of the interface %3, such as wl_display.</extracomment>
        <translation>l’affichage Wayland %1 a signalé l’erreur de protocole %2 de %3 sur l’objet %4&#xa0;: %5</translation>
    </message>
    <message>
        <source>the Wayland display %1 stopped reading what the program sent it</source>
        <translation>l’affichage Wayland %1 a cessé de lire ce que le programme lui envoie</translation>
    </message>
</context>
<context>
    <name>swatch</name>
    <message>
        <source>times %1</source>
        <comment>a multiplier</comment>
        <translation>fois %1</translation>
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
            <numerusform>%1 pour cent</numerusform>
            <numerusform>%1 pour cent</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 percent</source>
        <comment>a tolerance with decimals; the count is its whole part</comment>
        <translation>
            <numerusform>%1 pour cent</numerusform>
            <numerusform>%1 pour cent</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>typed colour</name>
    <message>
        <source>black</source>
        <extracomment>The names of a colour a user may type, separated by spaces: the usual name, then others.</extracomment>
        <translation>noir</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marron brun</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>violet purple</source>
        <translation>violet mauve</translation>
    </message>
    <message>
        <source>grey gray</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>or doré</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>argent argenté</translation>
    </message>
</context>
<context>
    <name>value</name>
    <message>
        <source>at most three significant digits</source>
        <translation>au plus trois chiffres significatifs</translation>
    </message>
    <message>
        <source>m could mean milli or mega, write M for mega</source>
        <extracomment>&quot;1m&quot; typed: lower-case m is milli in SI, and mega in the window&apos;s own &quot;1 m&quot; caption.</extracomment>
        <translation>m peut signifier milli ou méga, saisissez M pour méga</translation>
    </message>
    <message>
        <source>below %1 ohms, the smallest value the bands show</source>
        <translation>moins de %1 ohm, la plus petite valeur que les anneaux puissent indiquer</translation>
    </message>
    <message>
        <source>not a multiple of %1 ohms</source>
        <translation>pas un multiple de %1 ohm</translation>
    </message>
    <message>
        <source>above %1 gigohms, the largest value the bands show</source>
        <translation>plus de %1 gigaohms, la plus grande valeur que les anneaux puissent indiquer</translation>
    </message>
    <message>
        <source>not a resistance, a tolerance or colours</source>
        <translation>ni une valeur de résistance, ni une tolérance, ni des couleurs</translation>
    </message>
    <message>
        <source>the bands show no sign</source>
        <translation>les anneaux ne peuvent pas indiquer de signe</translation>
    </message>
    <message>
        <source>%1 could mean %2 or %3, type the one you mean</source>
        <extracomment>A number that the user&apos;s locale may have grouped: &quot;1.000 could mean 1000 or 1,000, ...&quot;</extracomment>
        <translation>%1 peut signifier %2 ou %3, saisissez la valeur voulue</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A typed text the bands cannot show: what was typed, then why.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>no tolerance band of that value, the tolerance is %1 percent</source>
        <extracomment>%1 is the choice of tolerances there are: &quot;1, 2, 5 or 10&quot;.</extracomment>
        <translation>aucun anneau de tolérance n’a cette valeur, la tolérance peut être de %1 pour cent</translation>
    </message>
</context>
</TS>
