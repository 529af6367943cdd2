/*
 * Runs the ticked export steps one after another over one shared context, which carries the
 * period, the selection, the settings and the row writer, and adds up the document counts the
 * steps return. The rows go into a temporary workbook, which is closed, renamed to its final name
 * and, on request, turned into XML before the database marks are committed. Separate scope guards
 * look after the written files, the database work and the open workbook, so an exception unwinds
 * them in reverse order of declaration.
 */
#include "exchange/gramatvediba/QuivoEksports.h"
#include "common/data/RakstitajuTiesibas.h"

#include "common/data/Epasts.h"
#include "common/output/Excelexport.h"
#include "exchange/gramatvediba/SorveltSoli.h"
#include "exchange/gramatvediba/SorveltXml.h"
#include "platform/core/Error.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/ui/Busy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Files of a run that are not yet its result: removed when the run ends without keeping them.
class NepabeigtiFaili {
public:
    // A listed name that no longer exists, such as the temporary one after the rename, is no
    // problem here: QFile::remove just returns false.
    ~NepabeigtiFaili() {
        if (!m_paturet)
            for (const QString& f : m_faili)
                QFile::remove(f);
    }
    void pievienot(const QString& f) { m_faili << f; }
    void paturet() { m_paturet = true; }

private:
    QStringList m_faili;
    bool m_paturet = false;
};

QString Iestatijums(db::Connection& c, const char* sql) {
    return db::scalar<QString>(c, QString::fromLatin1(sql)).trimmed();
}

} // namespace

QuivoRezultats EksportetUzSorvelt(db::Connection& c, const Lietotajs& l, const QuivoDarbs& d,
                                  ui::IProgress& p, IServisaEpasts& pasts) {
    // the documents' exported marks are the finance export's writes
    if (d.veidi.dokumenti()) PrasitTiesibas(l, RakstitajaVeids::Horizon, Darbiba::Labot);
    QuivoRezultats r;
    // A folder of blanks only counts as none; any other text is used exactly as given.
    const QString mape = d.katalogs.trimmed().isEmpty() ? DokumentuIzvade::Katalogs() : d.katalogs;
    if (!QFileInfo(mape).isDir())
        throw core::Error(QStringLiteral("Katalogs %1 nav atrasts, eksports nenotiks !!!").arg(mape));
    r.fails = QDir(mape).filePath(QStringLiteral("QuivoExp.xlsx"));
    // QFile::rename does not overwrite, so an old workbook has to go first. Doing it before any
    // query also stops the run early when the file cannot be deleted.
    if (QFileInfo::exists(r.fails)) {
        if (!QFile::remove(r.fails) || QFileInfo::exists(r.fails))
            throw core::Error(QStringLiteral("Pārbaudat vai fails %1 jau nav atvērts, jo dzēšana bija "
                                             "neveiksmīga.\nEksports nenotiks !!!")
                                  .arg(r.fails));
    }
    // the workbook is written beside its place and takes its name only when whole
    const QString pagaidu =
        QDir(mape).filePath(QStringLiteral("~QuivoExp-%1.xlsx").arg(QCoreApplication::applicationPid()));
    // Declared ahead of the save scope and the workbook, so it is destroyed after both and deletes
    // the files once the workbook object is gone.
    NepabeigtiFaili faili;
    faili.pievienot(pagaidu);

    const QString isiRegNr = Iestatijums(c, "SELECT FIRST 1 ISIREGNR FROM N_ISI");
    const QString apmaksasPvnRegNr = Iestatijums(c, "SELECT FIRST 1 APMAKSASPVNREGNR FROM N_ISI2");

    db::SaveScope save(c);
    {
        TExcelExport x(pagaidu);
        // a run without rows still leaves the workbook with its title row
        x.TuksasLapas = true;
        SorveltKolonnas(x);
        TExcelExport::AtmestNepabeigtu atmest(x);
        std::unique_ptr<SorveltLapa> lapa = d.lapa ? d.lapa(x) : std::make_unique<SorveltLapa>(x);
        SorveltKonteksts k{c, d.no, d.lidz, d.atlase, d.defPvn, isiRegNr, apmaksasPvnRegNr, *lapa, p};
        // The steps run in table order: with sanemsana and klienti ticked, QuivoSanemsana goes
        // first and QuivoKlienti second. The last three entries share one function and tell it the
        // kind by 1, 3 or 4.
        const struct {
            bool atzimets;
            const char* nosaukums;
            std::function<int(SorveltKonteksts&)> solis;
        } soli[] = {
            {d.veidi.sanemsana, "Saņemšanas pavadzīmes", QuivoSanemsana},
            {d.veidi.apmaksa, "Pavadzīmju apmaksas", QuivoApmaksa},
            {d.veidi.izrakstisana, "Izrakstītās pavadzīmes", QuivoIzrakstisana},
            {d.veidi.atgriesana, "Atgrieztās pavadzīmes", QuivoAtgriesana},
            {d.veidi.parvietosana, "Pārvietošanas pavadzīmes", QuivoParvietosana},
            {d.veidi.klienti, "Klientu dati", QuivoKlienti},
            {d.veidi.dalSanem, "Saņemšanas pavadzīmes ar dalījumu pa precēm", QuivoSanemsanaDal},
            {d.veidi.dalParv, "Pārvietošanas pavadzīmes ar dalījumu pa precēm", QuivoParvietosanaDal},
            {d.veidi.dalIzrakst, "Izrakstītās pavadzīmes ar dalījumu pa precēm", QuivoIzrakstisanaDal},
            {d.veidi.dalAtgr, "Atgriešanas pavadzīmes ar dalījumu pa precēm", QuivoAtgriesanaDal},
            {d.veidi.revSanem, "Saņemšanas pavadzīmes (reversais PVN)",
             [](SorveltKonteksts& x) { return QuivoRevEksports(x, 1); }},
            {d.veidi.revIzrakst, "Izrakstītās pavadzīmes (reversais PVN)",
             [](SorveltKonteksts& x) { return QuivoRevEksports(x, 3); }},
            {d.veidi.revAtgr, "Atgriešanas pavadzīmes (reversais PVN)",
             [](SorveltKonteksts& x) { return QuivoRevEksports(x, 4); }}};
        for (const auto& s : soli) {
            if (!s.atzimets) continue;
            p.line(QString::fromUtf8(s.nosaukums));
            p.setRange(0);
            r.dokumenti += s.solis(k);
        }
        // Taken here because the context and the row writer end with this block.
        r.bezRindam = k.bezRindam;
        r.rindas = lapa->Rindas();
        p.line(QStringLiteral("Fails ") + r.fails);
        if (!x.Close())
            throw core::Error(
                QStringLiteral("Failu %1 izveidot neizdevās, eksports atcelts !!!").arg(r.fails));
        atmest.pabeigts();
    }
    // Must stay outside the block above, so that the workbook object no longer exists when its
    // file is renamed.
    if (!QFile::rename(pagaidu, r.fails))
        throw core::Error(QStringLiteral("Failu %1 izveidot neizdevās, eksports atcelts !!!").arg(r.fails));
    // From here the file exists under its final name, so that name must be listed too, or a
    // failure below would leave it behind.
    faili.pievienot(r.fails);
    if (d.xml) {
        p.line(QStringLiteral("XML"));
        const QString xml = XLSUzXML(r.fails);
        if (!xml.isEmpty()) faili.pievienot(xml);
    }
    p.check();
    // The commit comes before paturet(): if it throws, the list still deletes the files.
    save.commit();
    faili.paturet();
    // A sent mail cannot be undone, so it waits for the commit. The reply is only handed back in
    // the result, where 0 stays when no mail was asked for.
    if (d.epasts)
        r.epastaAtbilde =
            pasts.SendEMail(r.fails, QStringLiteral("QUIVO EXP"), QString(), QString(), QString());
    return r;
}
