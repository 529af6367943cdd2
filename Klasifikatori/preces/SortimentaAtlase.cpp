/*
 * Keeps the marks of multiple-choice selectors inside their item texts and turns the state of all
 * selection controls into one database condition. The small functions find, add and remove a mark;
 * AtlasesNosacijums uses them to translate one selector, and SortimentaNosacijums calls it for
 * each selector before adding the conditions of the other controls. The column names used there
 * have their counterpart in SortimentaKolonnas, so a new condition needs its column in both
 * places.
 */
#include "Klasifikatori/preces/SortimentaAtlase.h"

QString SortimLauks(const QString& vienums, int n) {
    // section counts from 0, the callers from 1. A field that is not there comes back empty.
    return vienums.section(QLatin1Char('|'), n - 1, n - 1);
}

bool SortimAtzimets(const QString& vienums, int veids) {
    // In "Piens|7|X" the mark is field 3, after the key; in a text item it is field 2, right after
    // the value.
    return !SortimLauks(vienums, veids == 1 ? 3 : 2).isEmpty();
}

namespace {
// Where the mark of an item begins: the second "|" of a key item, the first of a text item.
qsizetype saAtzimesVieta(const QString& vienums, int veids) {
    const qsizetype pirma = vienums.indexOf(QLatin1Char('|'));
    // A text item has no key, so its first bar already starts the mark. With no bar at all the
    // result is negative, which the callers read as unmarked.
    if (veids != 1 || pirma < 0) return pirma;
    return vienums.indexOf(QLatin1Char('|'), pirma + 1);
}
} // namespace

QString SortimAtzimet(const QString& vienums, int veids) {
    if (saAtzimesVieta(vienums, veids) >= 0) return vienums;
    return vienums +
           (veids == 1 ? QStringLiteral("|X") : QString(50, QLatin1Char(' ')) + QStringLiteral("|X"));
}

QString SortimNonemtAtzimi(const QString& vienums, int veids) {
    // "Piens|7|X" is cut at its second bar and becomes "Piens|7"; the key stays in place.
    const qsizetype v = saAtzimesVieta(vienums, veids);
    return v < 0 ? vienums : vienums.left(v);
}

QString SortimRadamais(const QString& vienums, int veids) {
    return SortimNonemtAtzimi(vienums, veids);
}

void NotiritAtzimes(SortimAtlasitajs& a) {
    // On item 1 the marks are the selection itself, and removing them would leave
    // AtlasesNosacijums nothing to filter by.
    if (a.tekosais == 1) return;
    for (QString& v : a.vienumi)
        v = SortimNonemtAtzimi(v, a.veids);
}

void AtlasesNosacijums(db::Condition& c, const QString& kolonna, const SortimAtlasitajs& a) {
    auto vertiba = [&a](const QString& vienums) -> db::Value {
        if (a.veids == 1) return SortimLauks(vienums, 2).trimmed().toLongLong();
        // the database compares texts blank-padded: the blanks before a mark do not matter
        return SortimLauks(vienums, 1);
    };
    // A negative index, as a combo box without a current item gives, and one past the end also add
    // no condition.
    if (a.tekosais <= 0 || a.tekosais >= a.vienumi.size()) return;
    if (a.tekosais >= 2) {
        c.add(kolonna, db::Op::Equal, {vertiba(a.vienumi.at(a.tekosais))});
        return;
    }
    std::vector<db::Value> vertibas;
    // Of "Piens|7|X", "Siers|9" and "Maize|12|X" the keys 7 and 12 are collected.
    for (int i = 2; i < a.vienumi.size(); ++i)
        if (SortimAtzimets(a.vienumi.at(i), a.veids)) vertibas.push_back(vertiba(a.vienumi.at(i)));
    if (!vertibas.empty()) c.add(kolonna, db::Op::In, std::move(vertibas));
}

db::ColumnList SortimentaKolonnas() {
    db::ColumnList k;
    for (const char* kol : {"ARTIKULS", "ARTIKULS2", "ARTIKULS6", "ARTIKULS7", "ISPRGRUPA", "ST_PIEG_VEIDS",
                            "FAKT_PIEG_VEIDS", "AKCIJAS_VEIDS_1", "AKCIJAS_VEIDS_2", "FIELD3", "FIELD4",
                            "FIELD5", "FIELD6", "ISPRKLIENT", "NEWCENDAT", "NEAKTIVA"})
        k.add(QStringLiteral("N_KLPREC.") + QLatin1String(kol));
    // The parent key comes from the joined group row, not from the article.
    k.add(QStringLiteral("N_PRGRUP.ISPARENT"));
    // a group's managers are keys each ended by a comma: a leading comma makes every entry whole
    k.add(QStringLiteral("MENEDZERI"), QStringLiteral("(',' || N_PRGRUP.MANAGER)"));
    return k;
}

db::Condition SortimentaNosacijums(const SortimentaAtlasesIevade& i) {
    db::Condition c;
    const QString meklet = i.meklet.trimmed();
    if (!meklet.isEmpty()) {
        std::vector<db::Term> t;
        for (const char* kol : {"ARTIKULS2", "ARTIKULS", "ARTIKULS7", "ARTIKULS6"})
            t.push_back({QStringLiteral("N_KLPREC.") + QLatin1String(kol), db::Op::Containing, {meklet}});
        c.addAnyOf(std::move(t));
    }
    AtlasesNosacijums(c, QStringLiteral("N_PRGRUP.ISPARENT"), i.kategorijas);
    AtlasesNosacijums(c, QStringLiteral("N_KLPREC.ISPRGRUPA"), i.grupas);
    AtlasesNosacijums(c, QStringLiteral("N_KLPREC.ST_PIEG_VEIDS"), i.standPieg);
    AtlasesNosacijums(c, QStringLiteral("N_KLPREC.FAKT_PIEG_VEIDS"), i.faktPieg);
    AtlasesNosacijums(c, QStringLiteral("N_KLPREC.AKCIJAS_VEIDS_1"), i.akcijas1);
    AtlasesNosacijums(c, QStringLiteral("N_KLPREC.AKCIJAS_VEIDS_2"), i.akcijas2);
    // The four selectors n = 0 to 3 belong to the columns FIELD3 to FIELD6.
    for (int n = 0; n < 4; ++n)
        AtlasesNosacijums(c, QStringLiteral("N_KLPREC.FIELD%1").arg(n + 3), i.lauki[n]);
    if (i.piegadatajs) c.add(QStringLiteral("N_KLPREC.ISPRKLIENT"), db::Op::Equal, {i.piegadatajs});
    // The comparison is strict: a price dated exactly 00:00 of the chosen day is left out, one
    // dated a minute later is taken.
    if (i.akcijasNo)
        c.add(QStringLiteral("N_KLPREC.NEWCENDAT"), db::Op::Greater, {QDateTime(*i.akcijasNo, QTime(0, 0))});
    if (!i.menedzeri.empty()) {
        std::vector<db::Term> t;
        // The commas on both sides keep keys whole: "12,7," is compared as ",12,7,", where ",7,"
        // is found but ",2," is not.
        for (const qint64 m : i.menedzeri)
            t.push_back({QStringLiteral("MENEDZERI"), db::Op::Containing, {QStringLiteral(",%1,").arg(m)}});
        c.addAnyOf(std::move(t));
    }
    if (i.stop == 1) c.add(QStringLiteral("N_KLPREC.NEAKTIVA"), db::Op::Equal, {QStringLiteral("T")});
    // An empty NEAKTIVA counts as allowed, and a comparison with 'F' alone would miss such rows.
    if (i.stop == 2)
        c.addAnyOf({{QStringLiteral("N_KLPREC.NEAKTIVA"), db::Op::Equal, {QStringLiteral("F")}},
                    {QStringLiteral("N_KLPREC.NEAKTIVA"), db::Op::IsNull, {}}});
    return c;
}
