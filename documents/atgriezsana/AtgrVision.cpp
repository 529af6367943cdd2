/*
 * Gathers the return's partner, goods and order records in memory, writes them out as files and
 * marks the return as sent. The reading and the warnings come before the first file, so a return
 * refused for having no lines leaves nothing on disk. That refusal comes back as number 2 and file
 * trouble as number 3, while a missing code or group name only adds a warning. The mark is the
 * last step, and every earlier exit leaves it as it was.
 */
#include "documents/atgriezsana/AtgrVision.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "common/output/VisionIeraksti.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

AtgrVisionRezultats AtgrEksportsVISION(db::Connection& c, const Lietotajs& l, int atgriezsana,
                                       const QString& mape) {
    // the sent mark is a change of the return: refused before a file is written
    PrasitTiesibas(l, RakstitajaVeids::Atgriezsana, Darbiba::Labot);
    AtgrVisionRezultats r;
    // The client and its unit are outer joins, so a header lacking either is still read and its
    // missing code is met by the warning below.
    db::Query g(c,
                QStringLiteral("SELECT H.NR_PAVADZ, H.DATUMS, H.FROM_WHAT, COALESCE(H.ISKLSTRV, 0), K.ISN, "
                               "K.GNOS, K.IDKODS, K.PIRCEJS, K.VALSTS, K.ADRESE, K.ADRESE2, K.PASTINDEKS, "
                               "S.KODS, S.ADRESE FROM O_ATGPAV H LEFT JOIN N_KLIENT K ON K.ISN = H.ISKLIENT "
                               "LEFT JOIN N_KL_STRV S ON S.ISN = H.ISKLSTRV AND H.ISKLSTRV >= 1 WHERE "
                               "H.ISN = :H"));
    g.setParam(u"H", atgriezsana);
    g.open();
    // A return that does not exist gets the same answer as one without lines.
    if (g.eof() || db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_ATGPRC WHERE ISATGPAV = :H"),
                                   {{"H", atgriezsana}}, 0) == 0) {
        r.kluda = {2,
                   QStringLiteral("Atgriezsana"),
                   QStringLiteral("EksportsuzVISION1Click3"),
                   QStringLiteral("Pavadzīmei nav rindu, uz VISION nav ko sūtīt !!!"),
                   {}};
        return r;
    }
    const QString nr = g.field(0).asString();
    const QDate datums = g.field(1).asDate();
    const int virziens = g.field(2).asInt();
    const bool arStrukturvienibu = g.field(3).asInt() >= 1;
    const int klients = g.field(4).asInt();
    const QString idkods = g.field(6).asString();
    // For a return with a unit the code and the second address are the unit's. The client's own
    // code stays in idkods, because the PO order needs it.
    const QString kods = arStrukturvienibu ? g.field(12).asString() : idkods;
    const QString adrese2 = arStrukturvienibu ? g.field(13).asString() : g.field(10).asString();
    // The export continues with the empty code; the user is only told of it.
    if (kods.isEmpty())
        r.bridinajumi << TranslateLine(
            QStringLiteral("Atgriezsana"), QStringLiteral("EksportsuzVISION1Click1"),
            QStringLiteral("Klients vai viņa struktūrvienība ir bez koda, nesūtīsies uz VISION !!!"));
    // Even for a unit the name, country, postcode and first address are the client's.
    const QString partneris =
        VisionSP({kods, g.field(7).asString().trimmed() == u"T", g.field(5).asString(), g.field(8).asString(),
                  g.field(11).asString(), g.field(9).asString(), adrese2});
    g.close();

    QStringList preces;
    {
        // Choosing the goods by IN instead of a join gives a good one record, even when several
        // lines of the return carry it.
        db::Query q(
            c, QStringLiteral("SELECT P.ARTIKULS, P.ARTIKULS2, P.ARTIKULS3, P.GNOS, P.SKKASTE, P.SKPALETE, "
                              "P.MERVIENIBA, G.GNOS2 FROM N_KLPREC P JOIN N_PRGRUP G ON G.ISN = "
                              "P.ISPRGRUPA WHERE P.ISN IN (SELECT ISPRECE FROM O_ATGPRC WHERE ISATGPAV = "
                              ":H) ORDER BY P.ISN"));
        q.setParam(u"H", atgriezsana);
        for (q.open(); !q.eof(); q.next()) {
            const QString artikuls = q.field(0).asString();
            const QString grupa2 = q.field(7).asString();
            if (grupa2.isEmpty())
                r.bridinajumi << TranslateLine(
                                     QStringLiteral("Atgriezsana"), QStringLiteral("EksportsuzVISION1Click2"),
                                     QStringLiteral("Prece ir bez preču grupas 2. nosaukuma, nesūtīsies uz "
                                                    "VISION")) +
                                     QLatin1Char(' ') + artikuls + QLatin1Char(' ') + q.field(3).asString();
            VisionPrece p;
            p.artikuls = artikuls;
            p.artikuls2 = q.field(1).asString();
            p.artikuls3 = q.field(2).asString();
            p.nosaukums = q.field(3).asString();
            p.kaste = q.field(4).asDouble();
            p.palete = q.field(5).asDouble();
            p.mervieniba = q.field(6).asString();
            p.grupa2 = grupa2;
            preces << VisionSK(p);
        }
    }

    QStringList pasutijums;
    QString veids;
    // With any other direction veids stays empty and no order is built.
    if (virziens == 1 || virziens == 2) {
        if (virziens == 1) {
            veids = QStringLiteral("SO");
            pasutijums << VisionSOGalva(nr, kods, datums, adrese2);
        } else {
            // the order names the client itself, whatever unit the partner record carries
            veids = QStringLiteral("PO");
            pasutijums << VisionPOGalva(nr, idkods, datums);
        }
        // Here each line of the return gives its own record: a good entered on two lines with 3
        // and 5 pieces is one goods record but two order rows.
        db::Query q(c,
                    QStringLiteral("SELECT P.ARTIKULS, L.DAUDZUMS FROM O_ATGPRC L JOIN N_KLPREC P ON P.ISN = "
                                   "L.ISPRECE WHERE L.ISATGPAV = :H ORDER BY L.ISN"));
        q.setParam(u"H", atgriezsana);
        for (q.open(); !q.eof(); q.next())
            pasutijums << VisionRinda(q.field(0).asString(), q.field(1).asDouble(), virziens == 1);
    }

    // The partner and goods files go before the order that refers to their codes. When a later
    // write fails, the ones already written are not removed here.
    try {
        VisionRakstit(mape, VisionFails(QStringLiteral("SP"), klients), {partneris}, r.faili);
        VisionRakstit(mape, VisionFails(QStringLiteral("SK"), atgriezsana), preces, r.faili);
        // Without an order the work ends after the two files, with no error and without the sent
        // mark.
        if (veids.isEmpty()) return r;
        VisionRakstit(mape, VisionFails(veids, atgriezsana), pasutijums, r.faili);
    } catch (const core::Error& e) {
        // Only core::Error becomes a result; other exceptions go on to the caller.
        r.kluda = {3, {}, {}, e.message(), {}};
        return r;
    }
    // Each file is looked for on disk once more, since the mark below states that the return was
    // handed over. One missing file is enough to leave the return unmarked.
    for (const QString& f : r.faili)
        if (!QFileInfo::exists(f)) {
            r.kluda = {3, {}, {}, QStringLiteral("Nav faila ") + QDir::toNativeSeparators(f), {}};
            return r;
        }
    db::SaveScope s(c);
    // Exporting the same return again simply renews the time, as the update does not depend on the
    // earlier status.
    db::Query u(c, QStringLiteral("UPDATE O_ATGPAV SET FTP_STATUSS = 1, FTP_DATUMS = :D WHERE ISN = :H"));
    u.setParam(u"D", core::now());
    u.setParam(u"H", atgriezsana);
    u.exec();
    s.commit();
    return r;
}
