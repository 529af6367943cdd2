/*
 * Turns buyers' open order lines into orders to suppliers, in two steps with the caller's list in
 * between. The first sums the lines per supplier, department and goods and adds a price to each
 * row; the second writes the rows back as order lines, one at a time. The row vector carries
 * everything between them, so a quantity changed there is the quantity ordered. Headers are read
 * with PIEGADPIRCEJS 2 and written with 1, so orders made here do not come back in a later list.
 */
#include "documents/pasutijumi/apstrade/PasutPiegadatDati.h"

#include "common/data/Tiesibas.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/rakstitaji/TO_paspavTable.h"
#include "platform/core/Error.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"

std::vector<PiegadatajaRinda> PasutPiegadatSaraksts(db::Connection& c, const QDate& no, const QDate& lidz,
                                                    int piegadatajs) {
    // The reads of field(0) to field(9) go by position, so they must change together with this
    // column order. COALESCE counts a null ATKR_DAUDZ or APSTIPRIN_DAUDZ as 0; a plain "= 0" would
    // drop those lines. Quantities 2 and 3 of goods with BRUTOSVARS 1.5 sum to 3 + 4.5 = 7.5.
    QString sql = QStringLiteral(
        "SELECT K.GNOS AS PIEGADATAJS, G.ISPRKLIENT, G.GNOS AS PRECE, L.ISPRECE, G.ARTIKULS, G.SKKASTE, "
        "H.ISNODALA, SUM(L.DAUDZUMS), SUM(G.BRUTOSVARS * L.DAUDZUMS), SUM(G.LITRAZA * L.DAUDZUMS) "
        "FROM O_PASPRC L JOIN O_PASPAV H ON H.ISN = L.ISPASPAV JOIN N_KLPREC G ON G.ISN = L.ISPRECE "
        "JOIN N_KLIENT K ON K.ISN = G.ISPRKLIENT WHERE H.PIEGADPIRCEJS = 2 AND H.DATUMS >= :NO AND "
        "H.DATUMS < :LIDZ AND COALESCE(L.ATKR_DAUDZ, 0) = 0 AND COALESCE(L.APSTIPRIN_DAUDZ, 0) = 0");
    // The upper bound is the next day, exclusive: for 31 March the test is DATUMS < 1 April, so 31
    // March 15:00 still counts.
    db::Params p{{"NO", no}, {"LIDZ", lidz.addDays(1)}};
    // The condition and its parameter are added together, and before GROUP BY, where WHERE still
    // goes on.
    if (piegadatajs != 0) {
        sql += QStringLiteral(" AND G.ISPRKLIENT = :PIEG");
        p.set(QStringLiteral("PIEG"), piegadatajs);
    }
    sql +=
        QStringLiteral(" GROUP BY K.GNOS, G.ISPRKLIENT, G.GNOS, L.ISPRECE, G.ARTIKULS, G.SKKASTE, H.ISNODALA "
                       "ORDER BY K.GNOS, G.ISPRKLIENT, H.ISNODALA, G.GNOS");
    std::vector<PiegadatajaRinda> r;
    db::Query q(c, sql);
    q.setParams(p);
    for (q.open(); !q.eof(); q.next()) {
        PiegadatajaRinda x;
        x.PIEGADATAJ = q.field(0).asString().trimmed();
        x.ISPRKLIENT = q.field(1).asInt();
        x.PRECE = q.field(2).asString().trimmed();
        x.ISPRECE = q.field(3).asInt();
        x.ARTIKULS = q.field(4).asString().trimmed();
        x.SKKASTE = q.field(5).asDouble();
        x.ISNODALA = q.field(6).asInt();
        x.DAUDZUMS = q.field(7).asDouble();
        x.SVARS = q.field(8).asDouble();
        x.APJOMS = q.field(9).asDouble();
        r.push_back(x);
    }
    q.close();
    // One query object serves all rows, with new parameters and a reopen for each. Of receipts
    // with the same DAT_SANEM the highest ISN wins.
    db::Query cena(
        c, QStringLiteral("SELECT FIRST 1 L.CENA FROM O_PRECE L JOIN O_PAVADZ H ON H.ISN = L.ISPAVADZ "
                          "WHERE L.ISPRECE = :P AND H.ISNODALA = :N ORDER BY H.DAT_SANEM DESC, L.ISN "
                          "DESC"));
    for (PiegadatajaRinda& x : r) {
        cena.setParam(u"P", x.ISPRECE);
        cena.setParam(u"N", x.ISNODALA);
        cena.open();
        // Goods never received in this department get price 0, and the row stays in the list.
        x.Cena = cena.eof() ? 0 : cena.field(0).asDouble();
        cena.close();
    }
    return r;
}

void PasutPiegadatSaglabatSarakstu(const std::vector<PiegadatajaRinda>& rindas, const QString& fails) {
    db::MemTable t;
    t.defineField(QStringLiteral("PIEGADATAJ"), db::FieldType::Text, 200);
    t.defineField(QStringLiteral("ISPRKLIENT"), db::FieldType::Integer);
    t.defineField(QStringLiteral("PRECE"), db::FieldType::Text, 200);
    t.defineField(QStringLiteral("ISPRECE"), db::FieldType::Integer);
    t.defineField(QStringLiteral("ARTIKULS"), db::FieldType::Text, 16);
    for (const char* n : {"DAUDZUMS", "SVARS", "APJOMS", "SKKASTE"})
        t.defineField(QString::fromLatin1(n), db::FieldType::Real);
    t.defineField(QStringLiteral("ISNODALA"), db::FieldType::Integer);
    t.defineField(QStringLiteral("Cena"), db::FieldType::Real);
    t.open();
    for (const PiegadatajaRinda& x : rindas) {
        t.append();
        t.field(u"PIEGADATAJ").setValue(x.PIEGADATAJ);
        t.field(u"ISPRKLIENT").setValue(x.ISPRKLIENT);
        t.field(u"PRECE").setValue(x.PRECE);
        t.field(u"ISPRECE").setValue(x.ISPRECE);
        // Cut to the 16 characters the field is defined with above.
        t.field(u"ARTIKULS").setValue(x.ARTIKULS.left(16));
        t.field(u"DAUDZUMS").setValue(x.DAUDZUMS);
        t.field(u"SVARS").setValue(x.SVARS);
        t.field(u"APJOMS").setValue(x.APJOMS);
        t.field(u"SKKASTE").setValue(x.SKKASTE);
        t.field(u"ISNODALA").setValue(x.ISNODALA);
        t.field(u"Cena").setValue(x.Cena);
        t.post();
    }
    t.saveToFile(fails);
}

// Errors come out in two ways: a locked day throws before any row is touched, while a core::Error
// on a single row is collected and the loop goes on.
PiegadatajuPasutijumi PasutPiegadatApstiprinat(db::Connection& c, const Lietotajs& l,
                                               const std::vector<PiegadatajaRinda>& rindas,
                                               const QDate& sodien, ui::IProgress& gaita) {
    if (!DienaNavBloketa(c, sodien))
        throw core::Error(QStringLiteral("Datums ir bloķēts, datus ievadīt nedrīkst !!!"));
    const QString numurs = QStringLiteral("AUTO PAS");
    PiegadatajuPasutijumi r;
    gaita.setRange(int(rindas.size()));
    for (const PiegadatajaRinda& x : rindas) {
        // Tested between rows, so a stop never splits a header from its line.
        if (gaita.cancelled()) {
            r.Partraukts = true;
            break;
        }
        gaita.step();
        // Skipped rows count neither as written nor as refused, so setting a quantity to 0 leaves
        // the goods out of the order. The negated comparison also catches NaN.
        if (x.ISNODALA <= 0 || x.ISPRKLIENT <= 0 || x.ISPRECE <= 0 || !(x.DAUDZUMS > 0)) continue;
        try {
            // the header goes with its first line: a refused first line leaves no empty header
            rakstitaji::SaglabatAtkartojot(c, [&] {
                // The writer and the header lookup live inside the lambda, so each call starts
                // from fresh values.
                TO_paspavTable w(c, l);
                w.ISKLIENT = x.ISPRKLIENT;
                w.ISNODALA = x.ISNODALA;
                w.DATUMS = sodien;
                w.NR_PAVADZ = numurs;
                w.PIEGADPIRCEJS = 1;
                // With three rows for one supplier and department, the first creates the header
                // and the other two find it; if the first is refused, the second creates it. A
                // later run on the same day also joins that order. The lowest ISN is taken when
                // several match.
                w.ISPASPAV = db::scalar<int>(
                    c,
                    QStringLiteral(
                        "SELECT FIRST 1 ISN FROM O_PASPAV WHERE ISKLIENT = :K AND ISNODALA = :N AND "
                        "DATUMS = :D AND PIEGADPIRCEJS = 1 AND NR_PAVADZ = :NR ORDER BY ISN"),
                    {{"K", x.ISPRKLIENT}, {"N", x.ISNODALA}, {"D", sodien}, {"NR", numurs}}, 0);
                if (w.ISPASPAV == 0) {
                    w.ISAGENTS = 1;
                    w.O_PASPAVInsert();
                }
                w.ISPRECE = x.ISPRECE;
                w.CENA = x.Cena;
                w.DAUDZUMS = x.DAUDZUMS;
                w.O_PASPRCInsert();
                w.Saglabat();
            });
            ++r.Rakstitas;
        } catch (const core::Error& e) {
            // The three-argument arg() replaces all markers in one pass, so a "%3" inside a goods
            // name stays plain text.
            r.Kludas << QStringLiteral("%1 %2: %3").arg(x.ARTIKULS, x.PRECE, e.message());
        }
    }
    return r;
}
