<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
            <numerusform>%1 ohms</numerusform>
            <numerusform>%1 ohms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 gigohms</source>
        <comment>a number of gigohms with decimals; the count is its whole part</comment>
        <translation>
            <numerusform>%1 gigohms</numerusform>
            <numerusform>%1 gigohms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 gigohms</source>
        <comment>a whole number of gigohms</comment>
        <translation>
            <numerusform>%1 gigohm</numerusform>
            <numerusform>%1 gigohms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 megohms</source>
        <comment>a number of megohms with decimals; the count is its whole part</comment>
        <translation>
            <numerusform>%1 megohms</numerusform>
            <numerusform>%1 megohms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 megohms</source>
        <comment>a whole number of megohms</comment>
        <translation>
            <numerusform>%1 megohm</numerusform>
            <numerusform>%1 megohms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 kilohms</source>
        <comment>a number of kilohms with decimals; the count is its whole part</comment>
        <translation>
            <numerusform>%1 kilohms</numerusform>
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
    <name>start</name>
    <message numerus="yes">
        <source>the screen&apos;s colour depth (%n bits) cannot show the window; %1 bits or more are needed</source>
        <translation>
            <numerusform>the screen&apos;s colour depth (%n bit) cannot show the window; %1 bits or more are needed</numerusform>
            <numerusform>the screen&apos;s colour depth (%n bits) cannot show the window; %1 bits or more are needed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the Wayland display %1 did not answer within %n seconds</source>
        <translation>
            <numerusform>the Wayland display %1 did not answer within %n second</numerusform>
            <numerusform>the Wayland display %1 did not answer within %n seconds</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>swatch</name>
    <message numerus="yes">
        <source>%1 percent</source>
        <comment>a whole number of percent</comment>
        <translation>
            <numerusform>%1 percent</numerusform>
            <numerusform>%1 percent</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 percent</source>
        <comment>a tolerance with decimals; the count is its whole part</comment>
        <translation>
            <numerusform>%1 percent</numerusform>
            <numerusform>%1 percent</numerusform>
        </translation>
    </message>
</context>
</TS>
