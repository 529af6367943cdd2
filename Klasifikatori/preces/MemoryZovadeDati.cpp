/*
 * Keeps a list of goods for a department in a memory table and turns its rows into label text.
 * MemoryZovadeKolonnas has to define the columns before the table is opened; AizpilditAtminasRindu
 * then fills one row from the goods table, the price documents and the department's price. The
 * stored quantities are read and deleted separately, by department. Sorting is driven by an index
 * name such as GNOS_ASC, which holds both column and direction: MemoryZovadeSeciba works out an
 * order that MemoryZovadeParkartot writes, while MemoryZovadeVieta and MemoryZovadeParceltPedejo
 * put a single new last row in its place.
 */
#include "Klasifikatori/preces/MemoryZovadeDati.h"

#include "common/stock/Atlikumi.h"
#include "common/stock/Cenas.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/DataSet.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include <QDateTime>
#include <algorithm>
#include <span>

namespace {

// garums is a width in characters for text columns; 0 means atmVertiba leaves the text uncut, as
// for PREC_KOMENTARS.
struct AtmKolonna {
    const char* vards;
    db::FieldType tips;
    int garums;
};

// The list's columns in their order; the goods columns read as they are named.
const AtmKolonna atmKolonnas[] = {
    {"ISN", db::FieldType::Integer, 0},        {"ISNODALA", db::FieldType::Integer, 0},
    {"ARTIKULS", db::FieldType::Text, 25},     {"ARTIKULS2", db::FieldType::Text, 13},
    {"ARTIKULS3", db::FieldType::Text, 20},    {"GNOS", db::FieldType::Text, 200},
    {"GNOS4", db::FieldType::Text, 200},       {"DAUDZUMS", db::FieldType::Real, 0},
    {"PARD_CENA", db::FieldType::Real, 0},     {"MERVIENIBA", db::FieldType::Text, 20},
    {"AKCIJA_NO", db::FieldType::DateTime, 0}, {"CENA_NO", db::FieldType::Real, 0},
    {"CENA_UZ", db::FieldType::Real, 0},       {"CENU_STARPIBA", db::FieldType::Real, 0},
    {"LITRAZA", db::FieldType::Real, 0},
};

// Kept apart from the first table because the sixteen PARDCENA columns are defined between the
// two.
const AtmKolonna atmBeigas[] = {
    {"PREC_PVN", db::FieldType::Real, 0},
    {"DERDIENAS", db::FieldType::Real, 0},
    {"ISPRKLIENT", db::FieldType::Integer, 0},
    {"PARDCENA1BEZPVN", db::FieldType::Real, 0},
    {"MERV_UZLIME", db::FieldType::Text, 15},
    {"PREC_KOMENTARS", db::FieldType::Text, 0},
    {"VALSTS", db::FieldType::Text, 40},
    {"GNOSPLZIME1", db::FieldType::Text, 60},
    {"GNOSPLZIME2", db::FieldType::Text, 60},
    {"GNOSUZLIME1", db::FieldType::Text, 60},
    {"GNOSUZLIME2", db::FieldType::Text, 60},
    {"ISDEPOZITATARA", db::FieldType::Integer, 0},
    {"DEPOZITATARADAUDZUMS", db::FieldType::Real, 0},
};

// The goods columns copied as they are, with their names in the list.
const std::pair<const char*, const char*> atmPrecesKolonnas[] = {
    {"ARTIKULS", "ARTIKULS"},
    {"ARTIKULS2", "ARTIKULS2"},
    {"ARTIKULS3", "ARTIKULS3"},
    {"GNOS", "GNOS"},
    {"GNOS4", "GNOS4"},
    {"MERVIENIBA", "MERVIENIBA"},
    {"MERV_UZLIME", "MERV_UZLIME"},
    {"LITRAZA", "LITRAZA"},
    {"NODOKLIS", "PREC_PVN"},
    {"DERDIENAS", "DERDIENAS"},
    {"ISPRKLIENT", "ISPRKLIENT"},
    {"KOMENTARS", "PREC_KOMENTARS"},
    {"VALSTS", "VALSTS"},
    {"GNOSPLZIME1", "GNOSPLZIME1"},
    {"GNOSPLZIME2", "GNOSPLZIME2"},
    {"GNOSUZLIME1", "GNOSUZLIME1"},
    {"GNOSUZLIME2", "GNOSUZLIME2"},
    {"ISDEPOZITATARA", "ISDEPOZITATARA"},
    {"DEPOZITATARADAUDZUMS", "DEPOZITATARADAUDZUMS"},
};

// Values longer than a text column are cut to its width.
db::Value atmVertiba(const char* kolonna, const db::Value& v) {
    // Both tables are searched by name; a number, a null or a column found in neither goes through
    // unchanged. An ARTIKULS2 of 15 characters comes back with its first 13.
    for (const auto& tabula :
         {std::span<const AtmKolonna>(atmKolonnas), std::span<const AtmKolonna>(atmBeigas)})
        for (const AtmKolonna& k : tabula)
            if (qstrcmp(k.vards, kolonna) == 0 && k.tips == db::FieldType::Text && k.garums > 0 &&
                !v.isNull())
                return v.toString().left(k.garums);
    return v;
}

} // namespace

// Gives 15 + 16 + 13 = 44 columns, and ATLIKUMS as the 45th when asked for. Having that column is
// also what makes AizpilditAtminasRindu look up the stock.
void MemoryZovadeKolonnas(db::MemTable& t, bool arAtlikumu) {
    for (const AtmKolonna& k : atmKolonnas)
        t.defineField(QLatin1String(k.vards), k.tips, k.garums);
    for (int n = 1; n <= 16; ++n)
        t.defineField(QStringLiteral("PARDCENA%1").arg(n), db::FieldType::Real);
    for (const AtmKolonna& k : atmBeigas)
        t.defineField(QLatin1String(k.vards), k.tips, k.garums);
    if (arAtlikumu) t.defineField(QStringLiteral("ATLIKUMS"), db::FieldType::Real);
}

// Writes into the current row of ds without appending or posting, so the caller puts the row into
// an editable state first and posts it afterwards. DAUDZUMS is not touched here.
void AizpilditAtminasRindu(db::Connection& c, const FirmasIestatijumi& f, db::DataSet& ds, int prece,
                           int nodala, bool cenasNoSaraksta, const QDate& sodien) {
    const auto set = [&ds](const char* k, const db::Value& v) {
        ds.field(QString::fromLatin1(k)).setValue(atmVertiba(k, v));
    };
    // Of the documents whose end is on or after the given day, the one with the latest start wins.
    // The day is passed as midnight, so an end stored as that day at 00:00 still matches.
    db::Query akcija(
        c, QStringLiteral("SELECT FIRST 1 V.AKCIJA_NO, R.CENA_NO, R.CENA_UZ FROM O_PARCPV V JOIN O_PARCPR R "
                          "ON R.ISPARCPV = V.ISN WHERE V.PZ_VEIDS = 1 AND V.ISNODALA = :N AND R.ISPRECE "
                          "= :P AND V.AKCIJA_LIDZ >= :D ORDER BY V.AKCIJA_NO DESC"));
    akcija.setParams({{"N", nodala}, {"P", prece}, {"D", QDateTime(sodien, QTime(0, 0))}});
    akcija.open();
    // Without a match the start date becomes null and both prices 0, which makes CENU_STARPIBA 0
    // as well and clears values left from an earlier fill.
    const bool irAkcija = !akcija.eof();
    set("AKCIJA_NO", irAkcija ? akcija.field(0).value() : db::Value());
    const double no = irAkcija ? akcija.field(1).asDouble() : 0,
                 uz = irAkcija ? akcija.field(2).asDouble() : 0;
    akcija.close();

    QStringList kol;
    for (const auto& [k, v] : atmPrecesKolonnas)
        kol << QLatin1String(k);
    for (int n = 1; n <= 16; ++n)
        kol << QStringLiteral("PARDCENA%1").arg(n);
    // The column names joined into the text come from the fixed table and the 1 to 16 counter; the
    // goods number goes in as a parameter.
    db::Query g(c,
                QStringLiteral("SELECT %1 FROM N_KLPREC WHERE ISN = :P").arg(kol.join(QStringLiteral(", "))));
    g.setParam(u"P", prece);
    g.open();
    set("ISN", prece);
    set("ISNODALA", nodala);
    // When the goods row doesn't exist, the columns copied from it stay as they were; the keys,
    // prices and stock are still written.
    if (!g.eof()) {
        for (const auto& [k, v] : atmPrecesKolonnas)
            set(v, g.field(QString::fromLatin1(k)).value());
        for (int n = 1; n <= 16; ++n) {
            const QString k = QStringLiteral("PARDCENA%1").arg(n);
            ds.field(k).setValue(g.field(k).value());
        }
        // Takes the tax out of a price that includes it: 12.10 at 21 % is 12.10 / 1.21 = 10.00.
        const double pvn = g.field(u"NODOKLIS").asDouble();
        set("PARDCENA1BEZPVN", g.field(u"PARDCENA1").asDouble() / (1 + pvn / 100));
    }
    const double cena = NodalasCena(c, f.PARDCENASAR, QString(), prece, nodala, sodien);
    set("PARD_CENA", cena);
    // Has to follow the goods copy above, which also writes PARDCENA1 and would otherwise
    // overwrite the department's price.
    if (cenasNoSaraksta) set("PARDCENA1", cena);
    set("CENA_NO", no);
    set("CENA_UZ", uz);
    set("CENU_STARPIBA", no - uz);
    if (ds.hasField(u"ATLIKUMS")) set("ATLIKUMS", TekosaisAtlikums(c, prece, nodala, QStringLiteral("K")));
}

// Pairs of goods number and quantity in ISN order. Goods stored twice give two pairs, and a
// department with nothing stored gives an empty vector.
std::vector<std::pair<int, double>> AtminasPreces(db::Connection& c, int nodala) {
    std::vector<std::pair<int, double>> r;
    db::Query q(c,
                QStringLiteral("SELECT ISPRECE, DAUDZUMS FROM O_MEMZOVADE WHERE ISNODALA = :N ORDER BY ISN"));
    q.setParam(u"N", nodala);
    for (q.open(); !q.eof(); q.next())
        r.emplace_back(q.field(0).asInt(), q.field(1).asDouble());
    return r;
}

void DzestAtminasPreces(db::Connection& c, int nodala) {
    db::SaveScope save(c);
    db::Query q(c, QStringLiteral("DELETE FROM O_MEMZOVADE WHERE ISNODALA = :N"));
    q.setParam(u"N", nodala);
    q.exec();
    // An exception from the delete leaves the function before this point, so nothing is committed
    // then.
    save.commit();
}

// The result has three parts whatever the length, because ZebraDati reads indexes 0 to 2
// unchecked. The first two hold at most 20 characters; the third takes all that remains, uncut.
QStringList ZebraNosaukums(const QString& gnos) {
    const auto griezt = [](QString& t) {
        if (t.size() <= 20) {
            const QString d = t;
            t.clear();
            return d;
        }
        // Looks for the last blank among the first 19 characters and drops it. "Piens pilnpiena
        // 2,5% 1L" has 23 characters and its last such blank at 15, giving "Piens pilnpiena" and
        // leaving "2,5% 1L". With no blank there, the text is cut hard at 20 and loses nothing.
        const qsizetype b = t.left(19).lastIndexOf(QLatin1Char(' '));
        const QString d = b >= 0 ? t.left(b) : t.left(20);
        t = t.mid(b >= 0 ? b + 1 : 20);
        return d;
    };
    QString atlikums = gnos;
    QStringList r{griezt(atlikums)};
    if (atlikums.isEmpty()) return r << QString() << QString();
    r << griezt(atlikums) << atlikums;
    return r;
}

namespace {

// What the printer would take as a command in a goods text is made a blank.
QString zebraTeksts(QString t) {
    // One character is replaced by one blank, so the length stays the same.
    for (QChar& ch : t)
        if (ch.unicode() < 0x20 || ch == QLatin1Char('^') || ch == QLatin1Char('~')) ch = QLatin1Char(' ');
    return t;
}

} // namespace

// Writes the whole template once for each row number, in the order given, ending each template
// line with CR LF. The quantity goes into <SKAITS>; it does not repeat the label.
QString ZebraDati(const QStringList& sablons, db::DataSet& rindas, const std::vector<int>& rinduNr,
                  const QDate& sodien) {
    QString r;
    for (int nr : rinduNr) {
        const auto v = [&](const char* k) { return rindas.value(nr, QString::fromLatin1(k)); };
        // Cleaned before splitting, so that a tab turned into a blank can also serve as a break
        // between lines.
        const QStringList nos = ZebraNosaukums(zebraTeksts(v("GNOS").toString()));
        for (QString l : sablons) {
            l.replace(QStringLiteral("<ARTIKULS2>"), zebraTeksts(v("ARTIKULS2").toString()));
            l.replace(QStringLiteral("<NOSAUKUMS_1>"), nos[0]);
            l.replace(QStringLiteral("<NOSAUKUMS_2>"), nos[1]);
            l.replace(QStringLiteral("<NOSAUKUMS_3>"), nos[2]);
            l.replace(QStringLiteral("<CENA>"), core::formatFloat(u"0.00", v("PARD_CENA").toDouble()));
            l.replace(QStringLiteral("<MERVIENIBA>"), zebraTeksts(v("MERVIENIBA").toString()));
            l.replace(QStringLiteral("<ARTIKULS>"), zebraTeksts(v("ARTIKULS").toString()));
            l.replace(QStringLiteral("<DATUMS>"), sodien.toString(QStringLiteral("dd.MM.yyyy")));
            l.replace(QStringLiteral("<SKAITS>"), core::shortestText(v("DAUDZUMS").toDouble()));
            r += l + QStringLiteral("\r\n");
        }
    }
    return r;
}

// Rebuilds atlasitie from nothing, dropping its former rows and columns. Values are matched by
// field name, so the source may have further columns such as ATLIKUMS, which is not defined in the
// copy.
void KopetIezimetas(db::DataSet& saraksts, const std::vector<int>& rindas, db::MemTable& atlasitie) {
    if (atlasitie.active()) atlasitie.close();
    atlasitie.clearFields();
    MemoryZovadeKolonnas(atlasitie, false);
    atlasitie.open();
    for (const int r : rindas) {
        atlasitie.append();
        for (const db::FieldDef& f : atlasitie.definedFields())
            atlasitie.field(f.name).setValue(saraksts.value(r, f.name));
        atlasitie.post();
    }
}

namespace {
// The columns that can be sorted; for others MemoryZovadeIndekss returns an empty name, which
// MemoryZovadeSeciba treats as no sorting.
const char* const atmKartojamie[] = {"ARTIKULS",  "ARTIKULS2", "GNOS",    "DAUDZUMS",      "PARD_CENA",
                                     "AKCIJA_NO", "CENA_NO",   "CENA_UZ", "CENU_STARPIBA", "ATLIKUMS"};

// Empty values first, then numbers, dates and texts by their own order.
int atmSalidzinat(const db::Value& a, const db::Value& b) {
    // Two nulls count as equal, which a sort needs for a consistent order. In a descending list
    // the nulls end up last.
    if (a.isNull() || b.isNull()) return a.isNull() == b.isNull() ? 0 : a.isNull() ? -1 : 1;
    // One text is enough for both to be compared as text, by character code: "B" goes before "a",
    // and "10" before "9".
    if (a.isString() || b.isString()) return a.toString().compare(b.toString());
    if (a.isDateTime() || b.isDateTime()) {
        const QDateTime x = a.toDateTime(), y = b.toDateTime();
        return x < y ? -1 : y < x ? 1 : 0;
    }
    const double x = a.toDouble(), y = b.toDouble();
    return x < y ? -1 : y < x ? 1 : 0;
}
} // namespace

QString MemoryZovadeIndekss(const QString& lauks, bool augosi) {
    for (const char* k : atmKartojamie)
        if (lauks == QLatin1String(k))
            return lauks + (augosi ? QStringLiteral("_ASC") : QStringLiteral("_DESC"));
    return {};
}

// Compares whole names instead of cutting at an underscore, since columns contain underscores
// themselves: PARD_CENA_DESC gives PARD_CENA.
QString MemoryZovadeIndeksaLauks(const QString& indekss) {
    for (const char* k : atmKartojamie)
        for (const char* v : {"_ASC", "_DESC"})
            if (indekss == QLatin1String(k) + QLatin1String(v)) return QLatin1String(k);
    return {};
}

// Descending is chosen just when the column is already sorted ascending. Repeated calls on GNOS
// thus alternate GNOS_ASC and GNOS_DESC, and a change of column starts ascending.
QString MemoryZovadeNakamaisIndekss(const QString& tagad, const QString& lauks) {
    return MemoryZovadeIndekss(lauks, tagad != MemoryZovadeIndekss(lauks, true));
}

// Element i of the result is the present number of the row that belongs at place i; the data
// itself isn't moved. An unknown index or a missing column gives the present order.
std::vector<int> MemoryZovadeSeciba(db::DataSet& saraksts, const QString& indekss) {
    std::vector<int> r(size_t(std::max(0, saraksts.count())));
    for (size_t i = 0; i < r.size(); ++i)
        r[i] = int(i);
    const QString lauks = MemoryZovadeIndeksaLauks(indekss);
    if (lauks.isEmpty()) return r;
    const int k = saraksts.fieldIndex(lauks);
    if (k < 0) return r;
    const bool augosi = indekss.endsWith(QLatin1String("_ASC"));
    // The descending case turns the test round instead of reversing the result, so rows with equal
    // values keep their order in both directions.
    std::stable_sort(r.begin(), r.end(), [&](int a, int b) {
        const int s = atmSalidzinat(saraksts.value(a, k), saraksts.value(b, k));
        return augosi ? s < 0 : s > 0;
    });
    return r;
}

// Expects the new row to be last and the rows before it to be sorted by the same index already;
// the halving search gives a wrong place otherwise. Without a column to sort by, the row stays
// last.
int MemoryZovadeVieta(db::DataSet& saraksts, const QString& indekss) {
    const int n = saraksts.count() - 1;
    const int k = saraksts.fieldIndex(MemoryZovadeIndeksaLauks(indekss));
    if (n <= 0 || k < 0) return std::max(n, 0);
    const bool augosi = indekss.endsWith(QLatin1String("_ASC"));
    const db::Value jauna = saraksts.value(n, k);
    // Ascending 2, 5, 5, 9 with a new 5: vid 2 is equal, so no becomes 3; vid 3 holds 9, so lidz
    // becomes 3. The answer 3 puts the new row after its equals.
    int no = 0, lidz = n; // the first row that goes after the new one
    while (no < lidz) {
        const int vid = (no + lidz) / 2;
        const int s = atmSalidzinat(jauna, saraksts.value(vid, k));
        if (augosi ? s < 0 : s > 0)
            lidz = vid;
        else
            no = vid + 1;
    }
    return no;
}

void MemoryZovadeParceltPedejo(db::MemTable& t, int vieta) {
    const int n = t.count() - 1;
    // A place at or past the last row means there is nothing to move. A smaller one still names an
    // existing row after the removal below.
    if (vieta < 0 || vieta >= n) return;
    // The values are saved first, as the row is removed before it is inserted again.
    std::vector<db::Value> v(size_t(t.fieldCount()));
    for (int i = 0; i < t.fieldCount(); ++i)
        v[size_t(i)] = t.value(n, i);
    t.setRow(n);
    t.remove();
    t.setRow(vieta);
    t.insert();
    for (int i = 0; i < t.fieldCount(); ++i)
        t.field(i).setValue(v[size_t(i)]);
    t.post();
}

// With seciba {2, 0, 1} the old row 2 becomes the first. Each row number should occur exactly
// once: a repeated one duplicates its row and overwrites another.
void MemoryZovadeParkartot(db::MemTable& t, const std::vector<int>& seciba) {
    // All rows are copied before the first write, because writing in place would destroy values
    // that later places still need.
    std::vector<std::vector<db::Value>> rindas;
    rindas.reserve(seciba.size());
    for (const int r : seciba) {
        std::vector<db::Value> v(size_t(t.fieldCount()));
        for (int i = 0; i < t.fieldCount(); ++i)
            v[size_t(i)] = t.value(r, i);
        rindas.push_back(std::move(v));
    }
    // rewritten in place: views keep their rows (a reset inside a title click would pull the header
    // from under its own event)
    t.disableControls();
    for (size_t r = 0; r < rindas.size(); ++r) {
        t.setRow(int(r));
        t.edit();
        for (int i = 0; i < t.fieldCount(); ++i)
            t.field(i).setValue(rindas[r][size_t(i)]);
        t.post();
    }
    t.enableControls();
}
