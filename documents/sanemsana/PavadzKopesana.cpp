/*
 * Builds a new waybill out of an existing one in two stages. First the source header is read into
 * memory and a new header is appended and checked without touching the database. Then header, log
 * row, lines and totals are written inside one retryable save. Because that save may run its body
 * several times, whatever it needs from the source header is gathered beforehand, while the source
 * lines are read again on each attempt.
 */
#include "documents/sanemsana/PavadzKopesana.h"
#include "common/data/Operacijas.h"
#include "common/data/Proceduras.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "documents/sanemsana/RindasSaglabasana.h"
#include "platform/core/Error.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "sesija/Operacijas.h"
#include <utility>
#include <vector>

// There are three outcomes: a key in `isn`, a refusal in `kluda` with `isn` 0, or an exception
// when the right, the source or the write fails.
PavadzKopija KopetPavadzimi(TMainFormDati& sesija, db::Connection& c, int avots,
                            const QString& lietotajaNodalas, const QString& lietotajs) {
    // Header columns carried over unchanged. A column missing from this list is not copied, so a
    // new one that should follow the copy has to be added here.
    static const char* const kopejamas[] = {
        "ISNODALA",   "ISKLIENT",   "ISAGENTS",  "ISAPMAKSVEIDS", "DAT_SANEM", "DAT_PAVADZ",
        "APM_LIDZ",   "INTERPAVNR", "PZ_SERIJA", "PIECENOJ",      "NELEGALIZ", "KOMENTARS",
        "TRANSP_IZM", "TRANSP_18",  "TARA_IZM",  "TARAS_18",      "CITAS_IZM", "CITAS_18"};
    // the copy is a new waybill with new lines
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Sanemsana, Darbiba::Jauns);
    db::Query a(c, QStringLiteral("SELECT * FROM O_PAVADZ WHERE ISN = :ISN"));
    a.setParam(u"ISN", avots);
    a.open();
    if (a.eof()) throw core::Error(QStringLiteral("Pavadzīme nav atrasta !!!"));

    To_pavadzDati dati(c);
    db::DataSet& g = dati.O_PAVADZ;
    g.setSelectSql(To_pavadzDati::GalvasPamatSql() + QStringLiteral(" AND O_PAVADZ.ISN = :ISN"));
    // The set is opened on key 0 because it serves only to append the new header, not to show
    // existing ones.
    g.setParam(QStringLiteral("ISN"), 0);
    g.open();
    const QString numurs = KopijasNumurs(a.field(u"NR_PAVADZ").asString());
    std::vector<std::pair<QString, db::Value>> vertibas;
    for (const char* k : kopejamas)
        vertibas.emplace_back(QString::fromLatin1(k), a.field(QString::fromLatin1(k)).value());
    a.close();
    // the new header, appended again for each attempt of the save
    const auto jaunaGalva = [&] {
        g.append();
        g.field(u"QUIVO_EXPORT").setValue(QStringLiteral("F"));
        g.field(u"PVN_REVERSS").setValue(QStringLiteral("F"));
        for (const char16_t* k :
             {u"APMAKS_SUM", u"ATGPRECSUM", u"CITAS_2", u"CITAS_2_PVN", u"CITAS_3", u"CITAS_3_PVN"})
            g.field(k).setValue(0.0);
        for (const auto& [k, v] : vertibas)
            g.field(k).setValue(v);
        g.field(u"NR_PAVADZ").setValue(numurs);
    };
    jaunaGalva();

    PavadzKopija rez;
    // The check runs on the appended but unposted header, so a refusal needs only a cancel and
    // nothing has to be undone.
    rez.kluda = PavadzKontrole(g, numurs, {}, lietotajaNodalas);
    if (rez.kluda.nr != 0) {
        g.cancel();
        return rez;
    }

    int isn = 0;
    // another workstation's lock on a stock row undoes the whole copy, which is written again
    rakstitaji::SaglabatAtkartojot(c, [&] {
        // On the first pass the checked header is still waiting in insert state. After an undone
        // attempt it was already posted, so it is built again from the saved values.
        if (!g.editing()) jaunaGalva();
        g.post();
        isn = g.field(u"ISN").asInt();
        const PavadzRindasGalva rg{g.field(u"ISNODALA").asInt(), g.field(u"ISKLIENT").asInt(),
                                   g.field(u"DAT_SANEM").asDate(), g.field(u"NELEGALIZ").asString(), numurs};
        InsertOperacijaIB(sesija, QStringLiteral("J"), numurs, QStringLiteral("O_PAVADZ"), rg.sanem, isn,
                          QString());

        db::DataSet& r = dati.O_PRECE;
        // The line set is bound to the key just posted, and a repeated attempt may have another
        // key, hence the close and reopen.
        r.close();
        r.setParam(QStringLiteral("ISPAVADZ"), isn);
        r.open();
        db::Query l(
            c, QStringLiteral("SELECT ISPRECE, CENA, VALUTA, VAL_KURSS, DAUDZUMS, ATLAIDE, NODOKLIS, "
                              "PARD_CENA, ISSERTIF FROM O_PRECE WHERE ISPAVADZ = :ISPAVADZ ORDER BY ISN"));
        l.setParam(u"ISPAVADZ", avots);
        for (l.open(); !l.eof(); l.next()) {
            r.append();
            r.field(u"ISPAVADZ").setValue(isn);
            for (const char16_t* k : {u"ISPRECE", u"CENA", u"VALUTA", u"VAL_KURSS", u"DAUDZUMS", u"ATLAIDE",
                                      u"NODOKLIS", u"PARD_CENA"})
                r.field(k).setValue(l.field(k).value());
            const int sertif = l.field(u"ISSERTIF").asInt();
            // For example, a source value of 0 or below becomes 1, while 57 stays 57.
            r.field(u"ISSERTIF").setValue(sertif > 0 ? sertif : 1);
            SaglabatRindu(sesija, r, rg, {}, lietotajs);
        }
        l.close();
        // the line triggers keep the totals; this makes them right even for a copy without lines
        UpdSanPavSum(c, isn);
    });
    // Reached only when the whole save went through, so a nonzero key stands for a complete copy.
    rez.isn = isn;
    return rez;
}
