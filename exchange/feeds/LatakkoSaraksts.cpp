/*
 * Moves the supplier feed list between C++ records and an in-memory table. One array of names,
 * types and widths is the layout, used both to define the fields and to cut the texts.
 * DefinetSarakstu has to run first; PievienotIerakstu then adds records field by field under those
 * names, and LasitSarakstu reads them back into a vector in the table's order. A text longer than
 * its field comes back shortened, so a round trip need not return exactly what was put in.
 */
#include "exchange/feeds/LatakkoSaraksts.h"
#include "platform/db/MemTable.h"

namespace {

using db::FieldType;

// One row of the layout. The name is the key by which the writer and the reader below address the
// field, so renaming one means changing it in all three places.
struct Lauks {
    const char* vards;
    FieldType tips;
    // The most characters a text keeps; 0 for numbers and dates, which are never cut.
    int platums;
};

// The record's fields in their order; text widths in characters.
const Lauks kLauki[] = {
    {"ARTIKULS", FieldType::Text, 25},        {"ARTIKULS3", FieldType::Text, 13},
    {"ARTIKULS4", FieldType::Text, 13},       {"ARTIKULS5", FieldType::Text, 13},
    {"GNOS", FieldType::Text, 250},           {"GNOS2", FieldType::Text, 200},
    {"ISPAPILDGRUP3", FieldType::Integer, 0}, {"FIELD1", FieldType::Text, 200},
    {"FIELD2", FieldType::Text, 200},         {"FIELD3", FieldType::Text, 200},
    {"ISPAPILDGRUP1", FieldType::Integer, 0}, {"BRUTOSVARS", FieldType::Real, 0},
    {"FIELD7", FieldType::Text, 200},         {"FIELD8", FieldType::Text, 200},
    {"FIELD9", FieldType::Text, 200},         {"FIELD10", FieldType::Text, 200},
    {"FIELD11", FieldType::Text, 200},        {"FIELD12", FieldType::Text, 200},
    {"FIELD13", FieldType::Text, 200},        {"FIELD14", FieldType::Text, 200},
    {"PARDCENA1", FieldType::Real, 0},        {"ISPRKLIENT", FieldType::Integer, 0},
    {"EDITDAT", FieldType::DateTime, 0},      {"EDITKODS", FieldType::Text, 20},
    {"IEVDAT", FieldType::DateTime, 0},       {"IEVKODS", FieldType::Text, 20},
    {"PrecuGrupa", FieldType::Text, 100},     {"BrandName", FieldType::Text, 100},
    {"NetPrice", FieldType::Real, 0},         {"Sezona", FieldType::Text, 50},
    {"ArticleText", FieldType::Text, 200},    {"MainGroupId", FieldType::Text, 10},
    {"MainGroupName", FieldType::Text, 100},  {"Atlikums", FieldType::Real, 0},
    {"ImageId", FieldType::Text, 200},        {"IrKlasifikatora", FieldType::Text, 1},
};

// left() returns a shorter text whole: with a width of 13, a 15-character article number loses its
// last two characters and a 10-character one is unchanged.
db::Value teksts(const QString& t, int platums) {
    return db::Value(t.left(platums));
}

// An unset date is stored as an empty value, which LasitSarakstu turns back into an invalid
// QDateTime through its isNull test.
db::Value laiks(const QDateTime& t) {
    return t.isValid() ? db::Value(t) : db::Value();
}

} // namespace

void DefinetSarakstu(db::MemTable& t) {
    // Clearing first lets the same table be defined again without each field being added twice.
    t.clearFields();
    for (const Lauks& l : kLauki)
        t.defineField(QLatin1String(l.vards), l.tips, l.platums);
}

// Numbers and dates go through `likt` as they are, texts through `txt`, which cuts them first.
void PievienotIerakstu(db::DataSet& t, const PiegadesIeraksts& r) {
    t.append();
    const auto likt = [&](const char* vards, const db::Value& v) {
        t.field(QString::fromLatin1(vards)).setValue(v);
    };
    // The width is looked up by name in kLauki, and the comparison is case-sensitive: a name with
    // no row there writes nothing. A new text field therefore needs its row in the layout as well
    // as a call here. Numeric fields must not come this way, since their width of 0 would cut the
    // text to nothing.
    const auto txt = [&](const char* vards, const QString& v) {
        for (const Lauks& l : kLauki)
            if (qstrcmp(l.vards, vards) == 0) likt(vards, teksts(v, l.platums));
    };
    txt("ARTIKULS", r.ARTIKULS);
    txt("ARTIKULS3", r.ARTIKULS3);
    txt("ARTIKULS4", r.ARTIKULS4);
    txt("ARTIKULS5", r.ARTIKULS5);
    txt("GNOS", r.GNOS);
    txt("GNOS2", r.GNOS2);
    txt("FIELD1", r.FIELD1);
    txt("FIELD2", r.FIELD2);
    txt("FIELD3", r.FIELD3);
    txt("FIELD7", r.FIELD7);
    txt("FIELD8", r.FIELD8);
    txt("FIELD9", r.FIELD9);
    txt("FIELD10", r.FIELD10);
    txt("FIELD11", r.FIELD11);
    txt("FIELD12", r.FIELD12);
    txt("FIELD13", r.FIELD13);
    txt("FIELD14", r.FIELD14);
    likt("BRUTOSVARS", r.BRUTOSVARS);
    likt("PARDCENA1", r.PARDCENA1);
    likt("ISPRKLIENT", r.ISPRKLIENT);
    likt("EDITDAT", laiks(r.EDITDAT));
    txt("EDITKODS", r.EDITKODS);
    likt("IEVDAT", laiks(r.IEVDAT));
    txt("IEVKODS", r.IEVKODS);
    txt("PrecuGrupa", r.PrecuGrupa);
    txt("BrandName", r.BrandName);
    likt("NetPrice", r.NetPrice);
    txt("Sezona", r.Sezona);
    txt("ArticleText", r.ArticleText);
    txt("MainGroupId", r.MainGroupId);
    txt("MainGroupName", r.MainGroupName);
    likt("Atlikums", r.Atlikums);
    txt("ImageId", r.ImageId);
    txt("IrKlasifikatora", r.IrKlasifikatora);
    // Ends the record begun by append(), so every field has to be set before this point.
    t.post();
}

// Walks the table with its own cursor, so the caller's current record is lost and the table is
// left at its end.
std::vector<PiegadesIeraksts> LasitSarakstu(db::DataSet& t) {
    std::vector<PiegadesIeraksts> v;
    // A table that was never opened counts as an empty list, not as an error.
    if (!t.active()) return v;
    for (t.first(); !t.eof(); t.next()) {
        const auto s = [&](const char* n) { return t.field(QString::fromLatin1(n)).asString(); };
        const auto d = [&](const char* n) { return t.field(QString::fromLatin1(n)).asDouble(); };
        const auto dt = [&](const char* n) {
            const db::DataField f = t.field(QString::fromLatin1(n));
            // A null date is kept apart from a real one: it becomes an invalid QDateTime, the same
            // state `laiks` stored it from.
            return f.isNull() ? QDateTime() : f.asDateTime();
        };
        PiegadesIeraksts r;
        r.ARTIKULS = s("ARTIKULS");
        r.ARTIKULS3 = s("ARTIKULS3");
        r.ARTIKULS4 = s("ARTIKULS4");
        r.ARTIKULS5 = s("ARTIKULS5");
        r.GNOS = s("GNOS");
        r.GNOS2 = s("GNOS2");
        r.FIELD1 = s("FIELD1");
        r.FIELD2 = s("FIELD2");
        r.FIELD3 = s("FIELD3");
        r.FIELD7 = s("FIELD7");
        r.FIELD8 = s("FIELD8");
        r.FIELD9 = s("FIELD9");
        r.FIELD10 = s("FIELD10");
        r.FIELD11 = s("FIELD11");
        r.FIELD12 = s("FIELD12");
        r.FIELD13 = s("FIELD13");
        r.FIELD14 = s("FIELD14");
        r.BRUTOSVARS = d("BRUTOSVARS");
        r.PARDCENA1 = d("PARDCENA1");
        r.ISPRKLIENT = t.field(u"ISPRKLIENT").asInt();
        r.EDITDAT = dt("EDITDAT");
        r.EDITKODS = s("EDITKODS");
        r.IEVDAT = dt("IEVDAT");
        r.IEVKODS = s("IEVKODS");
        r.PrecuGrupa = s("PrecuGrupa");
        r.BrandName = s("BrandName");
        r.NetPrice = d("NetPrice");
        r.Sezona = s("Sezona");
        r.ArticleText = s("ArticleText");
        r.MainGroupId = s("MainGroupId");
        r.MainGroupName = s("MainGroupName");
        r.Atlikums = d("Atlikums");
        r.ImageId = s("ImageId");
        r.IrKlasifikatora = s("IrKlasifikatora");
        // The record can be moved from because each pass builds a new one.
        v.push_back(std::move(r));
    }
    return v;
}
