<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>band</name>
    <message>
        <source>first digit</source>
        <translation>第一位有效数字</translation>
    </message>
    <message>
        <source>second digit</source>
        <translation>第二位有效数字</translation>
    </message>
    <message>
        <source>third digit</source>
        <translation>第三位有效数字</translation>
    </message>
    <message>
        <source>multiplier</source>
        <translation>倍率</translation>
    </message>
    <message>
        <source>tolerance</source>
        <translation>允许偏差</translation>
    </message>
</context>
<context>
    <name>choice</name>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last two items of a choice: &quot;blue or violet&quot;, &quot;5 or 10&quot;.</extracomment>
        <translation>%1或%2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>An item of a choice before the rest of it: &quot;black&quot; and &quot;blue or violet&quot; in &quot;black, blue or violet&quot;.</extracomment>
        <translation>%1、%2</translation>
    </message>
</context>
<context>
    <name>colour</name>
    <message>
        <source>black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>棕色</translation>
    </message>
    <message>
        <source>red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>white</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>银色</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>金色</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>colours</name>
    <message>
        <source>%1 is not a colour</source>
        <translation>%1不是颜色</translation>
    </message>
    <message>
        <source>%1 could be %2</source>
        <extracomment>A shortened colour that several begin with: &quot;bl could be black or blue&quot;.</extracomment>
        <translation>%1可能是%2</translation>
    </message>
    <message>
        <source>%1 cannot be the first digit</source>
        <translation>%1不能表示第一位有效数字</translation>
    </message>
    <message>
        <source>%1 cannot be the second digit</source>
        <translation>%1不能表示第二位有效数字</translation>
    </message>
    <message>
        <source>%1 cannot be the third digit</source>
        <translation>%1不能表示第三位有效数字</translation>
    </message>
    <message>
        <source>%1 cannot be the multiplier</source>
        <translation>%1不能表示倍率</translation>
    </message>
    <message>
        <source>%1 cannot be the tolerance</source>
        <translation>%1不能表示允许偏差</translation>
    </message>
    <message>
        <source>the window has no band for a sixth colour, the temperature coefficient</source>
        <extracomment>A sixth band gives the temperature coefficient.</extracomment>
        <translation>窗口中没有表示温度系数的第六个色环</translation>
    </message>
    <message>
        <source>type three, four or five colours</source>
        <translation>请输入三个、四个或五个颜色</translation>
    </message>
</context>
<context>
    <name>entry</name>
    <message>
        <source>Typing a value or colours sets the bands.</source>
        <translation>输入阻值或颜色即可设置色环</translation>
    </message>
    <message>
        <source>%1, read from the other end</source>
        <extracomment>Typed colours that were read from the other end: the bands set, then how they were read.</extracomment>
        <translation>%1，已从另一端读取</translation>
    </message>
    <message>
        <source>%1, the tolerance band left as it was</source>
        <extracomment>Three typed colours: the bands set; the tolerance band keeps its colour.</extracomment>
        <translation>%1，允许偏差色环保持不变</translation>
    </message>
    <message>
        <source>value or colours to set the bands</source>
        <translation>用于设置色环的阻值或颜色</translation>
    </message>
    <message>
        <source>entry for a value or colours, Enter sets the bands</source>
        <translation>阻值或颜色输入框，按回车键设置色环</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Typed colours confirmed below the resistor: the bands set, then the result.</extracomment>
        <translation>%1，%2</translation>
    </message>
</context>
<context>
    <name>resistor</name>
    <message>
        <source>resistor, %1</source>
        <translation>电阻器，%1</translation>
    </message>
</context>
<context>
    <name>result</name>
    <message>
        <source>%1, %2</source>
        <extracomment>Items said one after another: a result&apos;s (&quot;4700 ohms, 5 percent&quot;), the bands&apos; colours.</extracomment>
        <translation>%1，%2</translation>
    </message>
    <message numerus="yes">
        <source>%1 gigohms</source>
        <comment>a number of gigohms with decimals; the count is its whole part</comment>
        <translation>
            <numerusform>%1吉欧</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 gigohms</source>
        <comment>a whole number of gigohms</comment>
        <translation>
            <numerusform>%1吉欧</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 megohms</source>
        <comment>a number of megohms with decimals; the count is its whole part</comment>
        <translation>
            <numerusform>%1兆欧</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 megohms</source>
        <comment>a whole number of megohms</comment>
        <translation>
            <numerusform>%1兆欧</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 kilohms</source>
        <comment>a number of kilohms with decimals; the count is its whole part</comment>
        <translation>
            <numerusform>%1千欧</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 kilohms</source>
        <comment>a whole number of kilohms</comment>
        <translation>
            <numerusform>%1千欧</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 ohms</source>
        <comment>a number of ohms with decimals; the count is its whole part</comment>
        <translation>
            <numerusform>%1欧姆</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 ohms</source>
        <comment>a whole number of ohms</comment>
        <translation>
            <numerusform>%1欧姆</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>standard</name>
    <message>
        <source>a standard value of the %1 series</source>
        <extracomment>%1 lists the series: &quot;E12, E24 and E48&quot;.</extracomment>
        <translation>%1系列中的标称值</translation>
    </message>
    <message>
        <source>not a standard value, nearest E24 %1, E96 %2</source>
        <extracomment>The nearest standard values: &quot;4.7 kΩ&quot; and &quot;4.75 kΩ&quot;.</extracomment>
        <translation>不是标称值，最接近的E24系列标称值为%1，E96系列标称值为%2</translation>
    </message>
    <message>
        <source>a standard %1 value</source>
        <extracomment>Said after a result: the coarsest series that holds it, &quot;a standard E6 value&quot;.</extracomment>
        <translation>%1系列标称值</translation>
    </message>
    <message>
        <source>not a standard value, nearest E24 %1</source>
        <extracomment>Said after a result: &quot;not a standard value, nearest E24 4.7 kilohms&quot;.</extracomment>
        <translation>不是标称值，最接近的E24系列标称值为%1</translation>
    </message>
</context>
<context>
    <name>start</name>
    <message>
        <source>the Wayland platform plugin is not installed (Debian&apos;s package %1)</source>
        <translation>未安装 Wayland 平台插件（Debian 软件包 %1）</translation>
    </message>
    <message>
        <source>the X11 platform plugin is not installed (Debian&apos;s package %1)</source>
        <translation>未安装 X11 平台插件（Debian 软件包 %1）</translation>
    </message>
    <message>
        <source>unknown window-system platform %1 (%2)</source>
        <translation>未知的窗口系统平台 %1（%2）</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland compositor through %1</source>
        <translation>无法通过 %1 连接到 Wayland 合成器</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland display %1</source>
        <translation>无法连接到 Wayland 显示 %1</translation>
    </message>
    <message>
        <source>cannot open display %1</source>
        <translation>无法打开显示 %1</translation>
    </message>
    <message>
        <source>no display to open the window on (%1 and %2 are not set)</source>
        <translation>没有可用于打开窗口的显示（%1 和 %2 均未设置）</translation>
    </message>
    <message>
        <source>cannot open an X display: %1 is not set</source>
        <translation>无法打开 X 显示：未设置 %1</translation>
    </message>
    <message>
        <source>the window-system platform %1 cannot start</source>
        <translation>窗口系统平台 %1 无法启动</translation>
    </message>
    <message>
        <source>cannot start the window system</source>
        <translation>无法启动窗口系统</translation>
    </message>
    <message>
        <source>%1; the window opens on the X display %2 instead</source>
        <extracomment>Why Qt could not use the platforms it tried first, then where the window opens.</extracomment>
        <translation>%1；窗口改为在 X 显示 %2 上打开</translation>
    </message>
    <message>
        <source>%1; the window opens on the platform %2 instead</source>
        <translation>%1；窗口改为在平台 %2 上打开</translation>
    </message>
    <message>
        <source>ignoring %1=%2: not a scale from %3 to %4</source>
        <translation>忽略 %1=%2：不是 %3 到 %4 之间的缩放比例</translation>
    </message>
    <message>
        <source>ignoring %1=%2: not scales from %3 to %4</source>
        <translation>忽略 %1=%2：不全是 %3 到 %4 之间的缩放比例</translation>
    </message>
    <message numerus="yes">
        <source>the screen&apos;s colour depth (%n bits) cannot show the window; %1 bits or more are needed</source>
        <translation>
            <numerusform>屏幕色深（%n 位）无法显示窗口；至少需要 %1 位</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the Wayland display %1 did not answer within %n seconds</source>
        <translation>
            <numerusform>Wayland 显示 %1 在 %n 秒内没有应答</numerusform>
        </translation>
    </message>
    <message>
        <source>the Wayland display %1 announced over %2 interfaces, more than any compositor has</source>
        <translation>Wayland 显示 %1 通告的接口超过 %2 个，比任何合成器都多</translation>
    </message>
    <message>
        <source>the Wayland display %1 closed the connection before it had answered</source>
        <translation>Wayland 显示 %1 在应答之前关闭了连接</translation>
    </message>
    <message>
        <source>the Wayland display %1 answered with what is not the Wayland protocol</source>
        <translation>Wayland 显示 %1 的应答不符合 Wayland 协议</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland display %1: its socket path is longer than the %2 bytes a socket address holds</source>
        <translation>无法连接到 Wayland 显示 %1：其套接字路径超过了套接字地址所能容纳的 %2 字节</translation>
    </message>
    <message>
        <source>the Wayland display %1 raised protocol error %2 of %3 on object %4: %5</source>
        <extracomment>%2 is the error&apos;s number among those of the interface %3, such as wl_display.</extracomment>
        <translation>Wayland 显示 %1 报告了 %3 的协议错误 %2（对象 %4）：%5</translation>
    </message>
    <message>
        <source>the Wayland display %1 stopped reading what the program sent it</source>
        <translation>Wayland 显示 %1 不再读取程序发送给它的内容</translation>
    </message>
</context>
<context>
    <name>swatch</name>
    <message>
        <source>times %1</source>
        <comment>a multiplier</comment>
        <translation>乘以%1</translation>
    </message>
    <message>
        <source>%1, %2 — %3</source>
        <extracomment>A swatch&apos;s tooltip: its colour, what it stands for, its band.</extracomment>
        <translation>%1，%2——%3</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>A swatch&apos;s name for screen readers: its band, its colour, what it stands for.</extracomment>
        <translation>%1，%2，%3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A band just set, said to screen readers: the band, its colour (&quot;first digit yellow&quot;).</extracomment>
        <translation>%1为%2</translation>
    </message>
    <message numerus="yes">
        <source>%1 percent</source>
        <comment>a whole number of percent</comment>
        <translation>
            <numerusform>百分之%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 percent</source>
        <comment>a tolerance with decimals; the count is its whole part</comment>
        <translation>
            <numerusform>百分之%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>typed colour</name>
    <message>
        <source>black</source>
        <extracomment>The names of a colour a user may type, separated by spaces: the usual name, then others.</extracomment>
        <translation>黑色 黑 hei heise</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>棕色 棕 褐色 褐 咖啡色 咖啡 zong zongse</translation>
    </message>
    <message>
        <source>red</source>
        <translation>红色 红 hong hongse</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>橙色 橙 橘色 橘 桔色 桔 橘黄色 橘黄 cheng chengse</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黄色 黄 huang huangse</translation>
    </message>
    <message>
        <source>green</source>
        <translation>绿色 绿 lü lüse lv lvse lu</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>蓝色 蓝 lan lanse</translation>
    </message>
    <message>
        <source>violet purple</source>
        <translation>紫色 紫 zi zise</translation>
    </message>
    <message>
        <source>grey gray</source>
        <translation>灰色 灰 hui huise</translation>
    </message>
    <message>
        <source>white</source>
        <translation>白色 白 bai baise</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>金色 金 jin jinse</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>银色 银 yin yinse</translation>
    </message>
</context>
<context>
    <name>value</name>
    <message>
        <source>%1, %2</source>
        <extracomment>A typed text the bands cannot show: what was typed, then why.</extracomment>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>m could mean milli or mega, write M for mega</source>
        <extracomment>&quot;1m&quot; typed: lower-case m is milli in SI, and mega in the window&apos;s own &quot;1 m&quot; caption.</extracomment>
        <translation>m可能表示毫或兆，表示兆请写大写M</translation>
    </message>
    <message>
        <source>at most three significant digits</source>
        <translation>最多三位有效数字</translation>
    </message>
    <message>
        <source>below %1 ohms, the smallest value the bands show</source>
        <translation>小于%1欧姆，即色环能表示的最小阻值</translation>
    </message>
    <message>
        <source>not a multiple of %1 ohms</source>
        <translation>不是%1欧姆的整数倍</translation>
    </message>
    <message>
        <source>above %1 gigohms, the largest value the bands show</source>
        <translation>大于%1吉欧，即色环能表示的最大阻值</translation>
    </message>
    <message>
        <source>not a resistance, a tolerance or colours</source>
        <translation>既不是阻值，也不是允许偏差或颜色</translation>
    </message>
    <message>
        <source>no tolerance band of that value, the tolerance is %1 percent</source>
        <extracomment>%1 is the choice of tolerances there are: &quot;1, 2, 5 or 10&quot;.</extracomment>
        <translation>没有该数值的允许偏差色环，允许偏差只能为百分之%1</translation>
    </message>
    <message>
        <source>the bands show no sign</source>
        <translation>色环不表示正负号</translation>
    </message>
    <message>
        <source>%1 could mean %2 or %3, type the one you mean</source>
        <extracomment>A number that the user&apos;s locale may have grouped: &quot;1.000 could mean 1000 or 1,000, ...&quot;</extracomment>
        <translation>%1可能表示%2或%3，请明确输入其中之一</translation>
    </message>
</context>
</TS>
