<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>band</name>
    <message>
        <source>first digit</source>
        <translation>prima cifra</translation>
    </message>
    <message>
        <source>second digit</source>
        <translation>seconda cifra</translation>
    </message>
    <message>
        <source>third digit</source>
        <translation>terza cifra</translation>
    </message>
    <message>
        <source>multiplier</source>
        <translation>moltiplicatore</translation>
    </message>
    <message>
        <source>tolerance</source>
        <translation>tolleranza</translation>
    </message>
</context>
<context>
    <name>choice</name>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last two items of a choice: &quot;blue or violet&quot;, &quot;5 or 10&quot;.</extracomment>
        <translation>%1 o %2</translation>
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
        <translation>nero</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marrone</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rosso</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>arancione</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>giallo</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blu</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>viola</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>grigio</translation>
    </message>
    <message>
        <source>white</source>
        <translation>bianco</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>argento</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>oro</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>sconosciuto</translation>
    </message>
</context>
<context>
    <name>colours</name>
    <message>
        <source>%1 is not a colour</source>
        <translation>%1 non è un colore</translation>
    </message>
    <message>
        <source>%1 could be %2</source>
        <extracomment>A shortened colour that several begin with: &quot;bl could be black or blue&quot;.</extracomment>
        <translation>%1 potrebbe essere %2</translation>
    </message>
    <message>
        <source>%1 cannot be the first digit</source>
        <translation>il colore %1 non può essere la prima cifra</translation>
    </message>
    <message>
        <source>%1 cannot be the second digit</source>
        <translation>il colore %1 non può essere la seconda cifra</translation>
    </message>
    <message>
        <source>%1 cannot be the third digit</source>
        <translation>il colore %1 non può essere la terza cifra</translation>
    </message>
    <message>
        <source>%1 cannot be the multiplier</source>
        <translation>il colore %1 non può essere il moltiplicatore</translation>
    </message>
    <message>
        <source>%1 cannot be the tolerance</source>
        <translation>il colore %1 non può essere la tolleranza</translation>
    </message>
    <message>
        <source>the window has no band for a sixth colour, the temperature coefficient</source>
        <extracomment>A sixth band gives the temperature coefficient.</extracomment>
        <translation>la finestra non ha un anello per un sesto colore, quello del coefficiente di temperatura</translation>
    </message>
    <message>
        <source>type three, four or five colours</source>
        <translation>digitare tre, quattro o cinque colori</translation>
    </message>
</context>
<context>
    <name>entry</name>
    <message>
        <source>Typing a value or colours sets the bands.</source>
        <translation>Digitando un valore o dei colori si impostano gli anelli.</translation>
    </message>
    <message>
        <source>%1, read from the other end</source>
        <extracomment>Typed colours that were read from the other end: the bands set, then how they were read.</extracomment>
        <translation>%1, letti dall&apos;altra estremità</translation>
    </message>
    <message>
        <source>%1, the tolerance band left as it was</source>
        <extracomment>Three typed colours: the bands set; the tolerance band keeps its colour.</extracomment>
        <translation>%1, l&apos;anello di tolleranza resta invariato</translation>
    </message>
    <message>
        <source>value or colours to set the bands</source>
        <translation>valore o colori per impostare gli anelli</translation>
    </message>
    <message>
        <source>entry for a value or colours, Enter sets the bands</source>
        <translation>campo per un valore o dei colori, Invio imposta gli anelli</translation>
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
        <translation>resistore, %1</translation>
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
    <message numerus="yes">
        <source>%1 ohms</source>
        <comment>a number of ohms with decimals; the count is its whole part</comment>
        <translation>
            <numerusform>%1 ohm</numerusform>
            <numerusform>%1 ohm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 ohms</source>
        <comment>a whole number of ohms</comment>
        <translation>
            <numerusform>%1 ohm</numerusform>
            <numerusform>%1 ohm</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>standard</name>
    <message>
        <source>a standard value of the %1 series</source>
        <extracomment>%1 lists the series: &quot;E12, E24 and E48&quot;.</extracomment>
        <translation>un valore normalizzato in %1</translation>
    </message>
    <message>
        <source>not a standard value, nearest E24 %1, E96 %2</source>
        <extracomment>The nearest standard values: &quot;4.7 kΩ&quot; and &quot;4.75 kΩ&quot;.</extracomment>
        <translation>non è un valore normalizzato, il più vicino in E24 è %1 e in E96 è %2</translation>
    </message>
    <message>
        <source>a standard %1 value</source>
        <extracomment>Said after a result: the coarsest series that holds it, &quot;a standard E6 value&quot;.</extracomment>
        <translation>un valore normalizzato della serie %1</translation>
    </message>
    <message>
        <source>not a standard value, nearest E24 %1</source>
        <extracomment>Said after a result: &quot;not a standard value, nearest E24 4.7 kilohms&quot;.</extracomment>
        <translation>non è un valore normalizzato, il più vicino in E24 è %1</translation>
    </message>
</context>
<context>
    <name>start</name>
    <message>
        <source>the Wayland platform plugin is not installed (Debian&apos;s package %1)</source>
        <translation>il plugin della piattaforma Wayland non è installato (pacchetto Debian %1)</translation>
    </message>
    <message>
        <source>the X11 platform plugin is not installed (Debian&apos;s package %1)</source>
        <translation>il plugin della piattaforma X11 non è installato (pacchetto Debian %1)</translation>
    </message>
    <message>
        <source>unknown window-system platform %1 (%2)</source>
        <translation>piattaforma %1 del sistema a finestre sconosciuta (%2)</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland compositor through %1</source>
        <translation>impossibile connettersi al compositor Wayland tramite %1</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland display %1</source>
        <translation>impossibile connettersi al display Wayland %1</translation>
    </message>
    <message>
        <source>cannot open display %1</source>
        <translation>impossibile aprire il display %1</translation>
    </message>
    <message>
        <source>no display to open the window on (%1 and %2 are not set)</source>
        <translation>nessun display su cui aprire la finestra (le variabili %1 e %2 non sono impostate)</translation>
    </message>
    <message>
        <source>cannot open an X display: %1 is not set</source>
        <translation>impossibile aprire un display X: la variabile %1 non è impostata</translation>
    </message>
    <message>
        <source>the window-system platform %1 cannot start</source>
        <translation>impossibile avviare la piattaforma %1 del sistema a finestre</translation>
    </message>
    <message>
        <source>cannot start the window system</source>
        <translation>impossibile avviare il sistema a finestre</translation>
    </message>
    <message>
        <source>%1; the window opens on the X display %2 instead</source>
        <extracomment>Why Qt could not use the platforms it tried first, then where the window opens.</extracomment>
        <translation>%1; la finestra si apre invece sul display X %2</translation>
    </message>
    <message>
        <source>%1; the window opens on the platform %2 instead</source>
        <translation>%1; la finestra si apre invece sulla piattaforma %2</translation>
    </message>
    <message>
        <source>ignoring %1=%2: not a scale from %3 to %4</source>
        <translation>si ignora %1=%2: non è un fattore di scala compreso tra %3 e %4</translation>
    </message>
    <message>
        <source>ignoring %1=%2: not scales from %3 to %4</source>
        <translation>si ignora %1=%2: non sono fattori di scala compresi tra %3 e %4</translation>
    </message>
    <message numerus="yes">
        <source>the screen&apos;s colour depth (%n bits) cannot show the window; %1 bits or more are needed</source>
        <translation>
            <numerusform>la profondità di colore dello schermo (%n bit) non permette di mostrare la finestra; servono %1 bit o più</numerusform>
            <numerusform>la profondità di colore dello schermo (%n bit) non permette di mostrare la finestra; servono %1 bit o più</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the Wayland display %1 did not answer within %n seconds</source>
        <translation>
            <numerusform>il display Wayland %1 non ha risposto entro %n secondo</numerusform>
            <numerusform>il display Wayland %1 non ha risposto entro %n secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>the Wayland display %1 announced over %2 interfaces, more than any compositor has</source>
        <translation>il display Wayland %1 ha annunciato oltre %2 interfacce, più di quante ne abbia qualsiasi compositor</translation>
    </message>
    <message>
        <source>the Wayland display %1 closed the connection before it had answered</source>
        <translation>il display Wayland %1 ha chiuso la connessione prima di rispondere</translation>
    </message>
    <message>
        <source>the Wayland display %1 answered with what is not the Wayland protocol</source>
        <translation>il display Wayland %1 ha risposto con qualcosa che non è il protocollo Wayland</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland display %1: its socket path is longer than the %2 bytes a socket address holds</source>
        <translation>impossibile connettersi al display Wayland %1: il suo percorso del socket supera i %2 byte che un indirizzo di socket può contenere</translation>
    </message>
    <message>
        <source>the Wayland display %1 raised protocol error %2 of %3 on object %4: %5</source>
        <extracomment>%2 is the error&apos;s number among those of the interface %3, such as wl_display.</extracomment>
        <translation>il display Wayland %1 ha segnalato l&apos;errore di protocollo %2 di %3 sull&apos;oggetto %4: %5</translation>
    </message>
    <message>
        <source>the Wayland display %1 stopped reading what the program sent it</source>
        <translation>il display Wayland %1 ha smesso di leggere ciò che il programma gli invia</translation>
    </message>
</context>
<context>
    <name>swatch</name>
    <message>
        <source>times %1</source>
        <comment>a multiplier</comment>
        <translation>per %1</translation>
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
            <numerusform>%1 per cento</numerusform>
            <numerusform>%1 per cento</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 percent</source>
        <comment>a tolerance with decimals; the count is its whole part</comment>
        <translation>
            <numerusform>%1 per cento</numerusform>
            <numerusform>%1 per cento</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>typed colour</name>
    <message>
        <source>black</source>
        <extracomment>The names of a colour a user may type, separated by spaces: the usual name, then others.</extracomment>
        <translation>nero nera</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marrone</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rosso rossa</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>arancione arancio</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>giallo gialla</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blu azzurro</translation>
    </message>
    <message>
        <source>violet purple</source>
        <translation>viola violetto porpora</translation>
    </message>
    <message>
        <source>grey gray</source>
        <translation>grigio grigia</translation>
    </message>
    <message>
        <source>white</source>
        <translation>bianco bianca</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>oro dorato dorata</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>argento argentato argentata</translation>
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
        <translation>m potrebbe indicare milli o mega, scrivere M per mega</translation>
    </message>
    <message>
        <source>at most three significant digits</source>
        <translation>al massimo tre cifre significative</translation>
    </message>
    <message>
        <source>below %1 ohms, the smallest value the bands show</source>
        <translation>inferiore a %1 ohm, il valore minimo che gli anelli possono indicare</translation>
    </message>
    <message>
        <source>not a multiple of %1 ohms</source>
        <translation>non è un multiplo di %1 ohm</translation>
    </message>
    <message>
        <source>above %1 gigohms, the largest value the bands show</source>
        <translation>superiore a %1 gigaohm, il valore massimo che gli anelli possono indicare</translation>
    </message>
    <message>
        <source>not a resistance, a tolerance or colours</source>
        <translation>non è né un valore di resistenza, né una tolleranza, né dei colori</translation>
    </message>
    <message>
        <source>no tolerance band of that value, the tolerance is %1 percent</source>
        <extracomment>%1 is the choice of tolerances there are: &quot;1, 2, 5 or 10&quot;.</extracomment>
        <translation>nessun anello di tolleranza ha quel valore, la tolleranza può valere %1 per cento</translation>
    </message>
    <message>
        <source>the bands show no sign</source>
        <translation>gli anelli non indicano il segno</translation>
    </message>
    <message>
        <source>%1 could mean %2 or %3, type the one you mean</source>
        <extracomment>A number that the user&apos;s locale may have grouped: &quot;1.000 could mean 1000 or 1,000, ...&quot;</extracomment>
        <translation>%1 potrebbe indicare %2 o %3, digitare quello che si intende</translation>
    </message>
</context>
</TS>
