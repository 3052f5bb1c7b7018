<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ColorExplanation</name>
    <message numerus="yes">
        <source>%n color(s) changed place between the rankings. The wait is there so that the second ranking is made afresh rather than from memory; the further the colors moved, the more the two texts of a section may differ.</source>
        <translation>
            <numerusform>%n color changed place between the rankings. The wait is there so that the second ranking is made afresh rather than from memory; the further the colors moved, the more the two texts of a section may differ.</numerusform>
            <numerusform>%n colors changed place between the rankings. The wait is there so that the second ranking is made afresh rather than from memory; the further the colors moved, the more the two texts of a section may differ.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>: from place %1 down to place %2 (%n place(s))</source>
        <translation>
            <numerusform>: from place %1 down to place %2 (%n place)</numerusform>
            <numerusform>: from place %1 down to place %2 (%n places)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>: from place %1 up to place %2 (%n place(s))</source>
        <translation>
            <numerusform>: from place %1 up to place %2 (%n place)</numerusform>
            <numerusform>: from place %1 up to place %2 (%n places)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ColorTestWindow</name>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>The seconds left before the second ranking, shown after &quot;Continue Color Quiz in&quot;</extracomment>
        <translation>
            <numerusform>%n seconds</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EnneagramExplanation</name>
    <message numerus="yes">
        <source>It shares the highest score, %1 of 6, with %n other type(s) (%2). When scores tie, the type with the higher number is shown, so it was chosen over %3, which would otherwise have come next.</source>
        <translation>
            <numerusform>It shares the highest score, %1 of 6, with %n other type (%2). When scores tie, the type with the higher number is shown, so it was chosen over %3, which would otherwise have come next.</numerusform>
            <numerusform>It shares the highest score, %1 of 6, with %n other types (%2). When scores tie, the type with the higher number is shown, so it was chosen over %3, which would otherwise have come next.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GraphologyExplanation</name>
    <message numerus="yes">
        <source>%n step(s) were answered with their first picture alone; they are marked “first option” below. If you picked it only to move on, its reading says little about your handwriting.</source>
        <translation>
            <numerusform>%n step was answered with its first picture alone; it is marked “first option” below. If you picked it only to move on, its reading says little about your handwriting.</numerusform>
            <numerusform>%n steps were answered with their first picture alone; they are marked “first option” below. If you picked them only to move on, their readings say little about your handwriting.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResultsWindow</name>
    <message numerus="yes">
        <source>%n result(s) kept</source>
        <translation>
            <numerusform>%n result kept</numerusform>
            <numerusform>%n results kept</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete the %n selected result(s) from this computer? They cannot be brought back.</source>
        <translation>
            <numerusform>Delete the selected result from this computer? It cannot be brought back.</numerusform>
            <numerusform>Delete the %n selected results from this computer? They cannot be brought back.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new result(s) imported from %1; the others were kept already.</source>
        <translation>
            <numerusform>%n new result imported from %1; the others were kept already.</numerusform>
            <numerusform>%n new results imported from %1; the others were kept already.</numerusform>
        </translation>
    </message>
</context>
</TS>
