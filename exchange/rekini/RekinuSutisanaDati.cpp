/*
 * Reads a document's recipients, renders the document to files, composes the letter and runs the
 * messaging tool. These are free functions that keep nothing between calls; connection, user and
 * company settings are handed in. LasitAdresatus() and LasitTelefonus() build their lists through
 * PievienotJaNav(). RenderetRekinu() picks a print form and exports it, while DrukatNoSablona()
 * gives the work to the report designer. ZinuKomanda() supplies the program and its first
 * arguments, to which the sender adds its own before calling IzpilditKomandu().
 */
#include "exchange/rekini/RekinuSutisanaDati.h"
#include "common/output/Dizainers.h"
#include "common/output/DrukasSesija.h"
#include "common/output/UzlimjuDati.h"
#include "documents/izrakstisana/druka/PrRekSandvorForm.h"
#include "documents/izrakstisana/druka/PrRekinsForm.h"
#include "documents/izrakstisana/izdrukas/IzrakstDruka.h"
#include "documents/pasutijumi/druka/PrPasut_1_7ArtikForm.h"
#include "documents/pasutijumi/druka/PrPasutijumiRekinsForm.h"
#include "platform/db/Query.h"
#include "platform/proc/Proc.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Messages.h"
#include <QFile>

namespace {

// Both files come from the same form object and so share its settings; the callers set the form's
// fields before calling this.
void Eksportet(TDrukasForma& f, const QString& pdf, const QString& xlsx) {
    f.QuickRep1.exportFile(pdf, rep::FileFormat::Pdf);
    if (!xlsx.isEmpty()) f.QuickRep1.exportFile(xlsx, rep::FileFormat::Xlsx);
}

} // namespace

// The blank in the join keeps neighbours apart: with "123" and "456" in the list, "23" is left out
// but "34" is added.
bool PievienotJaNav(QStringList& saraksts, const QString& teksts) {
    if (teksts.isEmpty() || saraksts.join(QLatin1Char(' ')).contains(teksts)) return false;
    saraksts << teksts;
    return true;
}

RekinaAdresati LasitAdresatus(db::Connection& c, int veids, int dokuments) {
    // A table name cannot be a bound parameter, so it is put into the text, where arg() fills
    // every %1; the document's ISN is bound.
    const QString t = RekinaTabula(veids);
    db::Query q(c,
                QStringLiteral(
                    "SELECT N_KL_STRV.E_MAIL1, N_KL_STRV.E_MAIL2, N_KL_STRV.E_MAIL3, N_KL_STRV.E_MAIL4, "
                    "N_KL_STRV.E_MAIL5, N_KLIENT.SUBSCRIBE_MAIL, N_KLIENT.E_REKINI_MAIL, N_KLIENT.FTP_TIPS, "
                    "%1.PZ_SERIJA, %1.NR_PAVADZ FROM %1 JOIN N_KLIENT ON N_KLIENT.ISN = %1.ISKLIENT "
                    "LEFT JOIN N_KL_STRV ON N_KL_STRV.ISN = %1.ISKLSTRV WHERE %1.ISN = :ISPAVOUT")
                    .arg(t),
                &c.shared());
    q.setParam(u"ISPAVOUT", dokuments);
    q.open();
    RekinaAdresati r;
    // No such document, or one without its client: empty list, empty number, ftpTips 0. A missing
    // structural unit does not lead here, because that join is a LEFT JOIN.
    if (q.eof()) return r;
    // Columns 0 to 6 are the addresses, so the SELECT must keep them first and in this order.
    for (int i = 0; i < 7; ++i)
        PievienotJaNav(r.adreses, q.field(i).asString());
    r.ftpTips = q.field(u"FTP_TIPS").asInt();
    r.numurs = q.field(u"NR_PAVADZ").asString();
    return r;
}

QStringList LasitTelefonus(db::Connection& c, int pasutijums) {
    db::Query q(c,
                QStringLiteral("SELECT N_KL_STRV.TELEFONS1, N_KL_STRV.TELEFONS2, N_KL_STRV.TELEFONS3, "
                               "N_KL_STRV.TELEFONS4, N_KL_STRV.TELEFONS5, N_KLIENT.MOBTELEFONS FROM O_PASPAV "
                               "JOIN N_KLIENT ON N_KLIENT.ISN = O_PASPAV.ISKLIENT LEFT JOIN N_KL_STRV ON "
                               "N_KL_STRV.ISN = O_PASPAV.ISKLSTRV WHERE O_PASPAV.ISN = :ISPAVOUT"),
                &c.shared());
    q.setParam(u"ISPAVOUT", pasutijums);
    q.open();
    QStringList r;
    if (q.eof()) return r;
    for (int i = 0; i < 5; ++i)
        PievienotJaNav(r, q.field(i).asString());
    // Handled apart from the unit's phones because its blanks and line breaks are removed: "20 000
    // 000" is added as "20000000".
    const QString mob = q.field(5).asString();
    if (!mob.isEmpty() && !r.join(QLatin1Char(' ')).contains(mob))
        r << QString(mob).remove(QLatin1Char('\n')).remove(QLatin1Char('\r')).remove(QLatin1Char(' '));
    return r;
}

// A "/" in the number would be taken as a folder separator: " 12/34 " with ".pdf" gives
// "Rekins_12_34.pdf".
QString RekinaFailaVards(const QString& numurs, const QString& paplasinajums) {
    return QStringLiteral("Rekins_") + numurs.trimmed().replace(QLatin1Char('/'), QLatin1Char('_')) +
           paplasinajums;
}

// Each pair of kind and choice has its own print form, living only for the export. A choice of -1
// or 2 matches none, so false is returned and no file is written.
bool RenderetRekinu(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f, int veids, int izvele,
                    int dokuments, const QString& pdf, const QString& xlsx, const QString& rinduKartiba) {
    if (veids == DokPavadzime && izvele == 0) {
        TPrRekinsForm forma(c);
        UzstaditSesiju(forma, l, f);
        forma.PavadzISN = dokuments;
        forma.IzsniedzejaVards = l.LietotajaPilnaisVards;
        forma.ArElDokPazinojumu = true;
        forma.BezRekvizitiem = false;
        forma.CenasBezPVN = true;
        Eksportet(forma, pdf, xlsx);
        return true;
    }
    if (veids == DokPavadzime && izvele == 1) {
        TPrRekSandvor forma(c);
        UzstaditSesiju(forma, l, f);
        forma.PavadzISN = dokuments;
        forma.IzsniedzejaVards = l.LietotajaPilnaisVards;
        // a sent invoice is valid without signature: the statement and the postal address instead
        forma.ArPastaAdresi = true;
        Eksportet(forma, pdf, xlsx);
        return true;
    }
    if (veids == DokPasutijums && izvele == 0) {
        TPrPasut_1_7Artik forma(c);
        UzstaditSesiju(forma, l, f);
        forma.PasutijumaIsn = dokuments;
        forma.Artikuli3un4 = true;
        Eksportet(forma, pdf, xlsx);
        return true;
    }
    // The only form here that uses `rinduKartiba`; the others ignore it.
    if (veids == DokPasutijums && izvele == 1) {
        TPrPasutijumiRekins forma(c);
        UzstaditSesiju(forma, l, f);
        forma.PasutijumaIsn = dokuments;
        forma.DrukasVeids = 2;
        forma.ApstiprinatieDaudzumi = false;
        forma.CenaArAtlaidi = false;
        forma.Elektroniski = true;
        forma.RinduKartiba = rinduKartiba;
        Eksportet(forma, pdf, xlsx);
        return true;
    }
    return false;
}

// A given `kartiba` replaces the default order entirely. True says only that the designer was
// started, not that `pdf` exists yet.
bool DrukatNoSablona(db::Connection& c, const Lietotajs& l, int pavadzime, const QString& izkartojums,
                     const QString& pdf, const QStringList& kartiba) {
    // amounts unscaled: the layout shows the waybill's own figures
    const UzlimjuVaicajums v =
        IzrSablonaDati(c, l, pavadzime, kartiba.isEmpty() ? IzrSablonaKartiba(false, true, {}) : kartiba);
    return !QRDesignReport(c, v, nullptr, 1, false, 0, 0, izkartojums, pdf, false, [](const QString& t) {
                ui::msg().show(t);
            }).isEmpty();
}

// The replacement runs over the joined text, so a marker typed into the free text becomes the link
// too. No separator is put between the two parts.
QString RekinaVestule(const QString& sablons, const QString& brivaisTeksts, const QString& saite) {
    return QString(sablons + brivaisTeksts).replace(QStringLiteral("[LINKS_UZ_REKINU]"), saite);
}

// A stored value that is empty or only blanks keeps the default. Doubled blanks give no empty
// arguments, so the default splits into exactly three parts.
QStringList ZinuKomanda() {
    QString k = QStringLiteral("npx --no-install mudslide");
    reg::RegKey r;
    if (r.openKey(reg::root() + QStringLiteral("\\Whatsapp"), false) &&
        r.valueExists(QStringLiteral("Komanda"))) {
        const QString v = r.readString(QStringLiteral("Komanda")).trimmed();
        if (!v.isEmpty()) k = v;
    }
    return k.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

ZinasRezultats IzpilditKomandu(const QStringList& argumenti, int sekundes,
                               const std::function<bool()>& stop) {
    ZinasRezultats z;
    // first() below needs at least one item; an empty list comes back as a tool that was not
    // started.
    if (argumenti.isEmpty()) return z;
    proc::RunOptions o;
    // Seconds become milliseconds, 120 giving 120000, and every negative value becomes the same
    // -1.
    o.timeoutMs = sekundes < 0 ? -1 : sekundes * 1000;
    o.stop = stop;
    const proc::RunResult r = proc::run(argumenti.first(), argumenti.mid(1), o);
    z.palaists = r.started;
    z.beidzies = r.finished;
    z.apturets = r.stopped;
    z.kods = r.exitCode;
    return z;
}
