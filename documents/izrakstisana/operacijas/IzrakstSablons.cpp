/*
 * Prepares what a waybill needs for printing through a template and for mailing as an invoice. One
 * part runs the template's statement and adds purchase cost and profit to each row. The rest
 * serves the mail in order: the addressee's language selects the letter text, its markers are
 * filled from the waybill, and the PDFs are checked before the mail service gets them.
 */
#include "documents/izrakstisana/operacijas/IzrakstSablons.h"
#include "common/data/Epasts.h"
#include "common/stock/Cenas.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "sesija/Cenas.h"
#include <QFileInfo>

FWordDati IzrSablonaDati(db::Connection& c, TMainFormDati& sesija, const UzlimjuVaicajums& v) {
    db::Query q(c, v.sql);
    for (const auto& [vards, vertiba] : v.parametri.items())
        q.setParam(vards, vertiba);
    FWordDati d = FWordNolasit(q);
    // A column the statement does not return must give a negative index, which the checks below
    // read as missing, so a template's statement may leave these fields out.
    const int prece = d.Lauks(QStringLiteral("ISPRECE")), nodala = d.Lauks(QStringLiteral("ISNODALA")),
              datums = d.Lauks(QStringLiteral("DATUMS")), daudzums = d.Lauks(QStringLiteral("DAUDZUMS")),
              summa = d.Lauks(QStringLiteral("SUMBEZPVNARATL"));
    // The names are added in the same order as the four values at the end of each row; the two
    // must stay in step or the template shows values under the wrong names.
    d.lauki << QStringLiteral("IepCena") << QStringLiteral("IepSumma") << QStringLiteral("BrutoPelna")
            << QStringLiteral("UzcenojProc");
    for (auto& r : d.rindas) {
        const auto vertiba = [&r](int i) { return i < 0 ? QVariant() : r.value(i); };
        // Without an ISPRECE column the purchase price is 0, so the whole sum counts as profit and
        // the markup stays empty.
        const double cena =
            prece < 0 ? 0
                      : PedejaIepirkumaCena(sesija, vertiba(prece).toInt(), vertiba(nodala).toInt(),
                                            QStringLiteral("CENA*(1+ATLAIDE/100)"), QStringLiteral("CENA"),
                                            vertiba(datums).toDateTime().date());
        const double iepSumma = vertiba(daudzums).toDouble() * cena;
        const double pelna = vertiba(summa).toDouble() - iepSumma;
        // For 10 pieces bought at 2.00 and sold for 25.00 the cost is 20.00, the profit 5.00 and
        // the markup 25%. A zero cost leaves the markup empty instead of dividing by zero.
        r << cena << iepSumma << pelna << (iepSumma != 0 ? QVariant(pelna / iepSumma * 100) : QVariant());
    }
    return d;
}

IzrRekinaSanemejs IzrRekinaAdresats(db::Connection& c, qint64 pavadzime) {
    IzrRekinaSanemejs r;
    db::Query q(c,
                QStringLiteral("SELECT S.ISN, K.SUBSCRIBE_MAIL, K.VALODA, S.E_MAIL1, S.E_MAIL2, S.E_MAIL3, "
                               "S.E_MAIL4, S.E_MAIL5 FROM O_PAVOUT P JOIN N_KL_STRV S ON S.ISN = P.ISKLSTRV "
                               "LEFT JOIN N_KLIENT K ON K.ISN = S.ISKLIENT WHERE P.ISN = :P"));
    q.setParam(u"P", pavadzime);
    q.open();
    if (!q.eof()) {
        r.valoda = q.field(2).asString();
        // Fields 3 to 7 are E_MAIL1 to E_MAIL5; the loop stops at the first one that is not blank.
        for (int i = 3; i <= 7 && r.adrese.isEmpty(); ++i)
            r.adrese = q.field(i).asString().trimmed();
        if (r.adrese.isEmpty()) r.adrese = q.field(1).asString().trimmed();
        // Once a structural unit is found the search ends here, even if no address turned up, so
        // the caller may receive an empty address.
        return r;
    }
    // Reached when the waybill has no structural unit. If the client is missing too, address and
    // language stay empty.
    db::Query k(c,
                QStringLiteral("SELECT K.SUBSCRIBE_MAIL, K.VALODA FROM O_PAVOUT P JOIN N_KLIENT K ON K.ISN = "
                               "P.ISKLIENT WHERE P.ISN = :P"));
    k.setParam(u"P", pavadzime);
    k.open();
    if (!k.eof()) {
        r.adrese = k.field(0).asString().trimmed();
        r.valoda = k.field(1).asString();
    }
    return r;
}

QString IzrRekinaVestule(db::Connection& c, qint64 pavadzime, const QString& valoda) {
    const QString kolonna = valoda == QLatin1String("EE")   ? QStringLiteral("MAIL_IZR_EE")
                            : valoda == QLatin1String("LT") ? QStringLiteral("MAIL_IZR_LT")
                                                            : QStringLiteral("MAIL_IZR_LV");
    QString teksts;
    {
        // the column name comes from the fixed three above
        db::Query q(c, QStringLiteral("SELECT FIRST 1 %1 FROM N_ISI2").arg(kolonna));
        q.open();
        if (!q.eof()) teksts = q.field(0).asString();
    }
    db::Query p(c,
                QStringLiteral("SELECT K.GNOS, P.DATUMS, P.NR_PAVADZ FROM O_PAVOUT P LEFT JOIN N_KLIENT K ON "
                               "K.ISN = P.ISKLIENT WHERE P.ISN = :P"));
    p.setParam(u"P", pavadzime);
    p.open();
    // Without the waybill the text goes back with its markers unfilled.
    if (p.eof()) return teksts;
    return teksts.replace(QStringLiteral("<KLIENTS>"), p.field(0).asString())
        .replace(QStringLiteral("<DATUMS>"), p.field(1).asDate().toString(QStringLiteral("dd.MM.yyyy")))
        .replace(QStringLiteral("<NUMURS>"), p.field(2).asString());
}

int SutitIzrRekinu(const QString& pdf1, const QString& pdf2, const QString& adrese, const QString& teksts,
                   const QString& tema) {
    // Both files are checked before anything is sent, and an empty name means no attachment. A
    // directory of that name does not pass.
    for (const QString& f : {pdf1, pdf2})
        if (!f.isEmpty() && !QFileInfo(f).isFile())
            throw core::Error(QStringLiteral("PDF fails nav izveidots, rēķins netiks sūtīts: ") + f);
    // All five arguments are strings and their order differs from this function's own, so a
    // swapped pair would still compile.
    return ServisaEpasts().SendEMail(pdf1, teksts, adrese, pdf2, tema);
}
