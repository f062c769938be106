<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>band</name>
    <message>
        <source>first digit</source>
        <translation>primera cifra</translation>
    </message>
    <message>
        <source>second digit</source>
        <translation>segunda cifra</translation>
    </message>
    <message>
        <source>third digit</source>
        <translation>tercera cifra</translation>
    </message>
    <message>
        <source>multiplier</source>
        <translation>multiplicador</translation>
    </message>
    <message>
        <source>tolerance</source>
        <translation>tolerancia</translation>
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
        <translation>negro</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marrón</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>naranja</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violeta</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>plateado</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>dorado</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
</context>
<context>
    <name>colours</name>
    <message>
        <source>%1 is not a colour</source>
        <translation>%1 no es un color</translation>
    </message>
    <message>
        <source>%1 could be %2</source>
        <extracomment>A shortened colour that several begin with: &quot;bl could be black or blue&quot;.</extracomment>
        <translation>%1 podría ser %2</translation>
    </message>
    <message>
        <source>%1 cannot be the first digit</source>
        <translation>el %1 no puede ser la primera cifra</translation>
    </message>
    <message>
        <source>%1 cannot be the second digit</source>
        <translation>el %1 no puede ser la segunda cifra</translation>
    </message>
    <message>
        <source>%1 cannot be the third digit</source>
        <translation>el %1 no puede ser la tercera cifra</translation>
    </message>
    <message>
        <source>%1 cannot be the multiplier</source>
        <translation>el %1 no puede ser el multiplicador</translation>
    </message>
    <message>
        <source>%1 cannot be the tolerance</source>
        <translation>el %1 no puede ser la tolerancia</translation>
    </message>
    <message>
        <source>the window has no band for a sixth colour, the temperature coefficient</source>
        <extracomment>A sixth band gives the temperature coefficient.</extracomment>
        <translation>la ventana no tiene ninguna banda para un sexto color, el del coeficiente de temperatura</translation>
    </message>
    <message>
        <source>type three, four or five colours</source>
        <translation>escriba tres, cuatro o cinco colores</translation>
    </message>
</context>
<context>
    <name>entry</name>
    <message>
        <source>Typing a value or colours sets the bands.</source>
        <translation>Escriba un valor o colores para ajustar las bandas.</translation>
    </message>
    <message>
        <source>%1, read from the other end</source>
        <extracomment>Typed colours that were read from the other end: the bands set, then how they were read.</extracomment>
        <translation>%1, leídos desde el otro extremo</translation>
    </message>
    <message>
        <source>%1, the tolerance band left as it was</source>
        <extracomment>Three typed colours: the bands set; the tolerance band keeps its colour.</extracomment>
        <translation>%1, la banda de tolerancia queda como estaba</translation>
    </message>
    <message>
        <source>value or colours to set the bands</source>
        <translation>valor o colores para ajustar las bandas</translation>
    </message>
    <message>
        <source>entry for a value or colours, Enter sets the bands</source>
        <translation>campo para un valor o colores, Intro ajusta las bandas</translation>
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
        <translation>resistencia, %1</translation>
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
            <numerusform>%1 gigaohmios</numerusform>
            <numerusform>%1 gigaohmios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 gigohms</source>
        <comment>a whole number of gigohms</comment>
        <translation>
            <numerusform>%1 gigaohmio</numerusform>
            <numerusform>%1 gigaohmios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 megohms</source>
        <comment>a number of megohms with decimals; the count is its whole part</comment>
        <translation>
            <numerusform>%1 megaohmios</numerusform>
            <numerusform>%1 megaohmios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 megohms</source>
        <comment>a whole number of megohms</comment>
        <translation>
            <numerusform>%1 megaohmio</numerusform>
            <numerusform>%1 megaohmios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 kilohms</source>
        <comment>a number of kilohms with decimals; the count is its whole part</comment>
        <translation>
            <numerusform>%1 kiloohmios</numerusform>
            <numerusform>%1 kiloohmios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 kilohms</source>
        <comment>a whole number of kilohms</comment>
        <translation>
            <numerusform>%1 kiloohmio</numerusform>
            <numerusform>%1 kiloohmios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 ohms</source>
        <comment>a number of ohms with decimals; the count is its whole part</comment>
        <translation>
            <numerusform>%1 ohmios</numerusform>
            <numerusform>%1 ohmios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 ohms</source>
        <comment>a whole number of ohms</comment>
        <translation>
            <numerusform>%1 ohmio</numerusform>
            <numerusform>%1 ohmios</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>standard</name>
    <message>
        <source>a standard value of the %1 series</source>
        <extracomment>%1 lists the series: &quot;E12, E24 and E48&quot;.</extracomment>
        <translation>un valor normalizado en %1</translation>
    </message>
    <message>
        <source>not a standard value, nearest E24 %1, E96 %2</source>
        <extracomment>The nearest standard values: &quot;4.7 kΩ&quot; and &quot;4.75 kΩ&quot;.</extracomment>
        <translation>no es un valor normalizado, el más próximo en E24 es %1 y en E96, %2</translation>
    </message>
    <message>
        <source>a standard %1 value</source>
        <extracomment>Said after a result: the coarsest series that holds it, &quot;a standard E6 value&quot;.</extracomment>
        <translation>un valor normalizado de la serie %1</translation>
    </message>
    <message>
        <source>not a standard value, nearest E24 %1</source>
        <extracomment>Said after a result: &quot;not a standard value, nearest E24 4.7 kilohms&quot;.</extracomment>
        <translation>no es un valor normalizado, el más próximo en E24 es %1</translation>
    </message>
</context>
<context>
    <name>start</name>
    <message>
        <source>the Wayland platform plugin is not installed (Debian&apos;s package %1)</source>
        <translation>el complemento de plataforma Wayland no está instalado (paquete de Debian %1)</translation>
    </message>
    <message>
        <source>the X11 platform plugin is not installed (Debian&apos;s package %1)</source>
        <translation>el complemento de plataforma X11 no está instalado (paquete de Debian %1)</translation>
    </message>
    <message>
        <source>unknown window-system platform %1 (%2)</source>
        <translation>plataforma %1 del sistema de ventanas desconocida (%2)</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland compositor through %1</source>
        <translation>no se puede conectar con el compositor de Wayland a través de %1</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland display %1</source>
        <translation>no se puede conectar con la pantalla Wayland %1</translation>
    </message>
    <message>
        <source>cannot open display %1</source>
        <translation>no se puede abrir la pantalla %1</translation>
    </message>
    <message>
        <source>no display to open the window on (%1 and %2 are not set)</source>
        <translation>no hay ninguna pantalla en la que abrir la ventana (las variables %1 y %2 no están definidas)</translation>
    </message>
    <message>
        <source>cannot open an X display: %1 is not set</source>
        <translation>no se puede abrir una pantalla X: la variable %1 no está definida</translation>
    </message>
    <message>
        <source>the window-system platform %1 cannot start</source>
        <translation>la plataforma %1 del sistema de ventanas no puede iniciarse</translation>
    </message>
    <message>
        <source>cannot start the window system</source>
        <translation>no se puede iniciar el sistema de ventanas</translation>
    </message>
    <message>
        <source>%1; the window opens on the X display %2 instead</source>
        <extracomment>Why Qt could not use the platforms it tried first, then where the window opens.</extracomment>
        <translation>%1; la ventana se abre en su lugar en la pantalla X %2</translation>
    </message>
    <message>
        <source>%1; the window opens on the platform %2 instead</source>
        <translation>%1; la ventana se abre en su lugar en la plataforma %2</translation>
    </message>
    <message>
        <source>ignoring %1=%2: not a scale from %3 to %4</source>
        <translation>se ignora %1=%2: no es un factor de escala entre %3 y %4</translation>
    </message>
    <message>
        <source>ignoring %1=%2: not scales from %3 to %4</source>
        <translation>se ignora %1=%2: no son factores de escala entre %3 y %4</translation>
    </message>
    <message numerus="yes">
        <source>the screen&apos;s colour depth (%n bits) cannot show the window; %1 bits or more are needed</source>
        <translation>
            <numerusform>la profundidad de color de la pantalla (%n bit) no permite mostrar la ventana; se necesitan %1 bits o más</numerusform>
            <numerusform>la profundidad de color de la pantalla (%n bits) no permite mostrar la ventana; se necesitan %1 bits o más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the Wayland display %1 did not answer within %n seconds</source>
        <translation>
            <numerusform>la pantalla Wayland %1 no ha respondido en %n segundo</numerusform>
            <numerusform>la pantalla Wayland %1 no ha respondido en %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>the Wayland display %1 announced over %2 interfaces, more than any compositor has</source>
        <translation>la pantalla Wayland %1 ha anunciado más de %2 interfaces, más de las que tiene cualquier compositor</translation>
    </message>
    <message>
        <source>the Wayland display %1 closed the connection before it had answered</source>
        <translation>la pantalla Wayland %1 ha cerrado la conexión antes de responder</translation>
    </message>
    <message>
        <source>the Wayland display %1 answered with what is not the Wayland protocol</source>
        <translation>la pantalla Wayland %1 ha respondido con algo que no es el protocolo Wayland</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland display %1: its socket path is longer than the %2 bytes a socket address holds</source>
        <translation>no se puede conectar con la pantalla Wayland %1: su ruta de socket supera los %2 bytes que admite una dirección de socket</translation>
    </message>
    <message>
        <source>the Wayland display %1 raised protocol error %2 of %3 on object %4: %5</source>
        <extracomment>%2 is the error&apos;s number among those of the interface %3, such as wl_display.</extracomment>
        <translation>la pantalla Wayland %1 ha señalado el error de protocolo %2 de %3 en el objeto %4: %5</translation>
    </message>
    <message>
        <source>the Wayland display %1 stopped reading what the program sent it</source>
        <translation>la pantalla Wayland %1 ha dejado de leer lo que le envía el programa</translation>
    </message>
</context>
<context>
    <name>swatch</name>
    <message>
        <source>times %1</source>
        <comment>a multiplier</comment>
        <translation>por %1</translation>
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
            <numerusform>%1 por ciento</numerusform>
            <numerusform>%1 por ciento</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 percent</source>
        <comment>a tolerance with decimals; the count is its whole part</comment>
        <translation>
            <numerusform>%1 por ciento</numerusform>
            <numerusform>%1 por ciento</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>typed colour</name>
    <message>
        <source>black</source>
        <extracomment>The names of a colour a user may type, separated by spaces: the usual name, then others.</extracomment>
        <translation>negro negra</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marrón marron café cafe castaño castano</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo roja</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>naranja anaranjado anaranjada</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo amarilla</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>violet purple</source>
        <translation>violeta morado morada púrpura purpura lila</translation>
    </message>
    <message>
        <source>grey gray</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanco blanca</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>dorado dorada oro</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>plateado plateada plata</translation>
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
        <translation>m podría ser mili o mega, escriba M para mega</translation>
    </message>
    <message>
        <source>at most three significant digits</source>
        <translation>como máximo tres cifras significativas</translation>
    </message>
    <message>
        <source>below %1 ohms, the smallest value the bands show</source>
        <translation>por debajo de %1 ohmios, el valor mínimo que pueden indicar las bandas</translation>
    </message>
    <message>
        <source>not a multiple of %1 ohms</source>
        <translation>no es múltiplo de %1 ohmios</translation>
    </message>
    <message>
        <source>above %1 gigohms, the largest value the bands show</source>
        <translation>por encima de %1 gigaohmios, el valor máximo que pueden indicar las bandas</translation>
    </message>
    <message>
        <source>not a resistance, a tolerance or colours</source>
        <translation>no es un valor de resistencia, ni una tolerancia, ni colores</translation>
    </message>
    <message>
        <source>no tolerance band of that value, the tolerance is %1 percent</source>
        <extracomment>%1 is the choice of tolerances there are: &quot;1, 2, 5 or 10&quot;.</extracomment>
        <translation>no hay ninguna banda de tolerancia con ese valor, la tolerancia puede ser del %1 por ciento</translation>
    </message>
    <message>
        <source>the bands show no sign</source>
        <translation>las bandas no indican signo</translation>
    </message>
    <message>
        <source>%1 could mean %2 or %3, type the one you mean</source>
        <extracomment>A number that the user&apos;s locale may have grouped: &quot;1.000 could mean 1000 or 1,000, ...&quot;</extracomment>
        <translation>%1 podría significar %2 o bien %3, escriba el que corresponda</translation>
    </message>
</context>
</TS>
