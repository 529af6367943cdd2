/*
 * Deals with the certificates of received goods and with clearing the results of the quantity
 * check. SertifikatuRindas first reads the waybill's header, then converts the prices once, and
 * after that writes a line per certificate inside a block that may be run again, so anything the
 * block counts has to start afresh in it. RindasSertifikati supplies the choice list, with its
 * texts built by SertifikataTeksts.
 */
#include "documents/sanemsana/PavadzSertifikati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/stock/Cenas.h"
#include "platform/core/Error.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "sesija/Cenas.h"

QString SertifikataTeksts(const QString& gnos, const QDate& derigsLidz) {
    // An invalid date or one before 10.01.1900 adds nothing: "A1" with 09.01.1900 stays "A1",
    // while with 31.12.2030 it becomes "A1 Derīgs līdz 31.12.2030".
    if (derigsLidz.isValid() && derigsLidz >= QDate(1900, 1, 10))
        return gnos + QStringLiteral(" Derīgs līdz ") + derigsLidz.toString(QStringLiteral("dd.MM.yyyy"));
    return gnos;
}

QList<SertifSarakstaRinda> RindasSertifikati(db::Connection& c, int prece, int sertifikats) {
    // The last OR keeps the line's own certificate in the list even if no stored line of these
    // goods names it yet.
    db::Query q(c,
                QStringLiteral(
                    "SELECT S.ISN, S.GNOS, S.DERIGSLIDZ FROM N_SERTIF S WHERE S.ISN IN (SELECT ISSERTIF FROM "
                    "O_PRECE WHERE ISPRECE = :P1 UNION SELECT ISSERTIF FROM O_PARPRC WHERE ISPRECE = :P2) "
                    "OR S.ISN = :ISSERTIF ORDER BY S.GNOS, S.ISN"));
    q.setParam(u"P1", prece);
    q.setParam(u"P2", prece);
    q.setParam(u"ISSERTIF", sertifikats);
    QList<SertifSarakstaRinda> l;
    for (q.open(); !q.eof(); q.next())
        l.append({q.field(u"ISN").asInt(),
                  SertifikataTeksts(q.field(u"GNOS").asString(), q.field(u"DERIGSLIDZ").asDate()).left(200)});
    return l;
}

SertifRinduRezultats SertifikatuRindas(TMainFormDati& sesija, db::DataSet& r, int pavadzime,
                                       const QString& lietotajs, const SertifRindasModelis& m,
                                       const std::vector<qint64>& sertifikati, bool tikaiAkceptetie,
                                       const std::function<void()>& kursaZina,
                                       const std::function<void(const PavadzRindasGalva&)>& cenas) {
    SertifRinduRezultats rez;
    db::Connection& c = *r.connection();
    PavadzRindasGalva g;
    PavadzRindasKontrolesDati kontrole;
    {
        db::Query q(c,
                    QStringLiteral("SELECT ISNODALA, ISKLIENT, DAT_SANEM, NELEGALIZ, NR_PAVADZ FROM O_PAVADZ "
                                   "WHERE ISN = :ISN"));
        q.setParam(u"ISN", pavadzime);
        q.open();
        // A missing waybill stops the work before any line is touched.
        if (q.eof()) throw core::Error(QStringLiteral("Pavadzīme nav atrasta !!!"));
        g.nodala = q.field(u"ISNODALA").asInt();
        g.klients = q.field(u"ISKLIENT").asInt();
        g.sanem = q.field(u"DAT_SANEM").asDate();
        g.nelegaliz = q.field(u"NELEGALIZ").asString();
        g.nrPavadz = q.field(u"NR_PAVADZ").asString();
    }
    kontrole.rinduPavadzISN = pavadzime;
    kontrole.sanemDatums = g.sanem;
    kontrole.nodala = g.nodala;
    kontrole.klients = g.klients;
    kontrole.tikaiAkceptetie = tikaiAkceptetie;
    const QString valuta = m.valuta.trimmed();
    // In a foreign currency a rate of 0 or 1 means that none was given. Then 100 USD at a found
    // rate of 0.9 is stored as CENA 90 with VAL_KURSS 0.9; with a rate already given, the price is
    // taken as it stands.
    const bool arzemju =
        !valuta.isEmpty() && valuta != QLatin1String("EUR") && (m.kurss == 0 || m.kurss == 1);
    double kurss = m.kurss, cena = m.cena;
    if (arzemju) {
        // The range runs from midnight to the next midnight, so a rate entered at any time of the
        // receiving day is found.
        const bool dienasKurss =
            db::scalar<int>(
                c,
                QStringLiteral("SELECT COUNT(*) FROM N_VALUTA WHERE INOS = :INOS AND DATUMS >= :NO "
                               "AND DATUMS < :LIDZ"),
                {{"INOS", valuta},
                 {"NO", QDateTime(g.sanem, QTime())},
                 {"LIDZ", QDateTime(g.sanem.addDays(1), QTime())}},
                0) > 0;
        // The callback is a notice only; the work goes on with the rate ValutasKurss returns.
        if (!dienasKurss && kursaZina) kursaZina();
        kurss = ValutasKurss(sesija, valuta, g.sanem);
        cena = cena * kurss;
    }
    // A line without a rate is stored with 1, for example one in EUR whose model holds 0.
    if (kurss == 0) kurss = 1;
    double pardCena = m.pardCena;
    const QString pv = m.pardValuta.trimmed();
    // Converted outside the repeated block, so a second run does not multiply the price again.
    if (!pv.isEmpty() && pv != QLatin1String("EUR")) pardCena = pardCena * ValutasKurss(sesija, pv, g.sanem);

    kontrole.prece = m.prece;
    kontrole.daudzums = 1;
    // the lines and their prices as one document: another workstation's lock on a row of it undoes
    // them all, and they are written again from the first
    rakstitaji::SaglabatAtkartojot(c, [&] {
        // A repeated run begins with the first certificate, so the count and the error of the run
        // before are dropped.
        rez = {};
        for (const qint64 sertifikats : sertifikati) {
            // A new line already pending is used up by the first certificate; later ones append
            // their own.
            if (!r.editing()) r.append();
            r.field(u"ISPAVADZ").setValue(kontrole.rinduPavadzISN);
            r.field(u"ISPRECE").setValue(m.prece);
            r.field(u"VALUTA").setValue(valuta);
            r.field(u"VAL_KURSS").setValue(kurss);
            r.field(u"CENA").setValue(cena);
            r.field(u"ATLAIDE").setValue(m.atlaide);
            r.field(u"PARD_CENA").setValue(pardCena);
            r.field(u"NODOKLIS").setValue(m.nodoklis);
            r.field(u"DAUDZUMS").setValue(1.0);
            r.field(u"ISSERTIF").setValue(sertifikats);
            rez.kluda = RindasKontrole(sesija, c, kontrole);
            // The refused line is dropped and the block ends normally, without an exception, so
            // the lines saved before it are kept and rez.kluda tells the caller why it stopped.
            if (rez.kluda.nr != 0) {
                r.cancel();
                return; // the lines before it stay
            }
            // the line's sale price goes into the goods before the line is saved, as on manual entry
            if (cenas) cenas(g);
            SaglabatRindu(sesija, r, g, {}, lietotajs);
            ++rez.saglabatas;
        }
    });
    // Drops a line still open, such as the pending new one when the certificate list is empty.
    if (r.editing()) r.cancel();
    return rez;
}

void AttiritParbaudesDaudzumu(db::Connection& c, const Lietotajs& l, const QList<int>& pavadzimes) {
    // The right is asked before the save begins, so a refused user changes nothing.
    PrasitTiesibas(l, RakstitajaVeids::Sanemsana, Darbiba::Labot);
    db::SaveScope save(c);
    db::Query r(c, QStringLiteral("UPDATE O_PRECE SET DAUDZUMS_PARB = 0 WHERE ISPAVADZ = :ISPAVADZ"));
    db::Query g(c, QStringLiteral("UPDATE O_PAVADZ SET DUNO_NEATRASTIE = '' WHERE ISN = :ISN"));
    for (const int p : pavadzimes) {
        r.setParam(u"ISPAVADZ", p);
        r.exec();
        g.setParam(u"ISN", p);
        g.exec();
    }
    save.commit();
}
