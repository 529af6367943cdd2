/*
 * Runs the data exchange with the VIA3L FTP server from one window: exports are built from the
 * database, saved in the session's output folder and uploaded, and files of shipped quantities are
 * downloaded and applied to sales waybills. Each job first checks the account fields, then takes
 * the current session from m_vide, checks the user's write permission and handles documents or
 * files one at a time under ui::runJob. Outcomes go to the status list, not to the caller, so the
 * buttons and the scheduled jobs can share the same methods. Between the constructor, which loads
 * the settings, and the destructor, which stores them, the controls hold the working values.
 */
#include "exchange/via3l/ExpVIA3LForm.h"

#include "common/data/DarbaSledzene.h"
#include "common/data/LietotajaAizsardziba.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "common/helpers/TekstaFails.h"
#include "common/logi/FtpApmainasLapas.h"
#include "common/logi/Izskats.h"
#include "common/logi/StatusaSaraksts.h"
#include "common/logi/TulkotLogu.h"
#include "exchange/via3l/Via3lDokumenti.h"
#include "exchange/via3l/Via3lImports.h"
#include "platform/core/Clock.h"
#include "platform/core/CodePage.h"
#include "platform/core/Error.h"
#include "platform/core/FileLimits.h"
#include "platform/net/FtpClient.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSaveFile>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

TExpVIA3L* ExpVIA3L = nullptr;

namespace {

const QString kForma = QStringLiteral("ExpVIA3L");

// The constructor reads this key and the destructor writes it, so both have to take the path from
// here.
QString Via3lAtslega() {
    return reg::root() + QStringLiteral("\\VIA3LExp");
}

// The key is plain ASCII, but the default text holds Latvian letters and must be decoded as UTF-8:
// read as Latin-1, each such letter would turn into two characters.
QString Via3lTeksts(const char* atslega, const char* teksts) {
    return TranslateLine(kForma, QString::fromLatin1(atslega), QString::fromUtf8(teksts));
}

} // namespace

// The order matters: the controls have to exist before the stored settings are put into them, and
// the translation and font come last so that they meet the finished window.
TExpVIA3L::TExpVIA3L(QWidget* owner, std::function<SesijasVide()> vide)
    : ui::Form(owner, kForma), m_vide(std::move(vide)) {
    setWindowTitle(QStringLiteral("VIA3L datu apmaiņa"));
    FtpApmainasLapas lapas(this, QStringLiteral("ftp.example.com"), 1);
    edFTPVieta = lapas.vieta;
    edUserName = lapas.lietotajs;
    edParole = lapas.parole;
    chkFTPS = lapas.ftps;
    // The checkbox pointers go in as null and are filled by these calls; the reading of the
    // settings below already dereferences them.
    btParvietosana =
        lapas.darbs(4, "btParvietosana", "Pārvietošanas eksports", chkAutoParvAtgr, "chkAutoParvAtgr");
    btIzrakstisana = lapas.darbs(5, "btIzrakstisana", "Izrakstīšanas un atgriešanas eksports",
                                 chkAutoIzrakstisana, "chkAutoIzrakstisana");
    btImports = lapas.darbs(6, "btImports", "Faktisko pavadzīmju imports", chkAutoImports, "chkAutoImports");
    lapas.automatiskaApmaina(7, rdAutoApmaina, edAutoApmainaTime);
    lapas.pabeigt();
    lstProcess = lapas.process;

    for (QWidget* l : {edFTPVieta, edUserName, edParole, edAutoApmainaTime})
        ui::enterMovesOn(l);
    connect(btParvietosana, &QPushButton::clicked, this, [this] { ParvietosanasEksports(); });
    connect(btIzrakstisana, &QPushButton::clicked, this, [this] { IzrakstisanasEksports(); });
    connect(btImports, &QPushButton::clicked, this, [this] { FaktiskoPavadzimjuImports(); });

    reg::RegKey r;
    // With no key yet, as on a first start, the controls keep the values they were built with.
    if (r.openKey(Via3lAtslega(), false)) {
        // each value on its own: one that cannot be read leaves its control as it was
        const auto lasit = [&](const char* vards, const std::function<void(const QString&)>& f) {
            const QString n = QString::fromLatin1(vards);
            try {
                if (r.valueExists(n)) f(n);
            } catch (const reg::Error&) {
            }
        };
        lasit("FTPVieta", [&](const QString& n) { edFTPVieta->setText(r.readString(n)); });
        lasit("UserName", [&](const QString& n) { edUserName->setText(r.readString(n)); });
        // What is stored is the protected form. Atklat undoes the Aizsargat of the destructor, so
        // the two calls have to change together.
        lasit("Parole",
              [&](const QString& n) { edParole->setText(LietotajaAizsardziba().Atklat(r.readString(n))); });
        lasit("FTPS", [&](const QString& n) { chkFTPS->setChecked(r.readBool(n)); });
        // The index is held to 0 or 1 whatever the registry contains: a stored 7 becomes 1 and a
        // stored -1 becomes 0.
        lasit("AutoApmaina",
              [&](const QString& n) { rdAutoApmaina->setItemIndex(qBound(0, r.readInteger(n), 1)); });
        lasit("AutoApmainaTime", [&](const QString& n) { edAutoApmainaTime->setText(r.readString(n)); });
        lasit("AutoParvAtgr", [&](const QString& n) { chkAutoParvAtgr->setChecked(r.readBool(n)); });
        lasit("AutoIzrakstisana", [&](const QString& n) { chkAutoIzrakstisana->setChecked(r.readBool(n)); });
        lasit("AutoImports", [&](const QString& n) { chkAutoImports->setChecked(r.readBool(n)); });
    }
    TranslateForm(this);
    UzstaditFontu(this);
}

// The controls can still be read here, because Qt deletes child widgets in the base class
// destructor, which runs after this body.
TExpVIA3L::~TExpVIA3L() {
    // A destructor is noexcept by default, so an exception that left it would end the program.
    try {
        reg::RegKey r;
        r.openKey(Via3lAtslega(), true);
        r.writeString(QStringLiteral("FTPVieta"), edFTPVieta->text());
        r.writeString(QStringLiteral("UserName"), edUserName->text());
        r.writeString(QStringLiteral("Parole"), LietotajaAizsardziba().Aizsargat(edParole->text()));
        r.writeBool(QStringLiteral("FTPS"), chkFTPS->isChecked());
        // A negative index is stored as 0, the same lower bound that the reading applies.
        r.writeInteger(QStringLiteral("AutoApmaina"), qMax(0, rdAutoApmaina->itemIndex()));
        r.writeString(QStringLiteral("AutoApmainaTime"), edAutoApmainaTime->text());
        r.writeBool(QStringLiteral("AutoParvAtgr"), chkAutoParvAtgr->isChecked());
        r.writeBool(QStringLiteral("AutoIzrakstisana"), chkAutoIzrakstisana->isChecked());
        r.writeBool(QStringLiteral("AutoImports"), chkAutoImports->isChecked());
    } catch (const std::exception&) {
        // a settings store that cannot be written keeps the older values
    }
}

// The leading :: selects the shared free function. Without it the name would resolve to this
// member, which does not take these four arguments.
void TExpVIA3L::PievienotStatusaRindu(const QString& teksts, bool aizvietot) {
    ::PievienotStatusaRindu(lstProcess, teksts, aizvietot, 150);
}

// Checks what the controls show now, not what was last stored, so an edit counts at once. The jobs
// test only for a negative result, since the reason has already been given.
int TExpVIA3L::ParbauditIestatijumus() {
    return ParbauditFtpKontu(edFTPVieta->text(), edUserName->text(), edParole->text());
}

// The file is written locally first and the upload reads that copy, which stays in the output
// folder whatever the upload does. Every failure adds its own status line, so a caller needs only
// to test for a result other than 0.
int TExpVIA3L::SutitUzFTP(const QStringList& rindas, const QString& mape, const QString& vards) {
    const SesijasVide v = m_vide();
    const QString cels = QDir(v.izvadesMape).filePath(vards);
    // code page 1257, as the file's first line declares, without a byte-order mark
    QSaveFile f(cels);
    // join puts a line break only between lines, so the last one gets its own: two lines A and B
    // become A, CRLF, B, CRLF.
    const QByteArray dati = core::toCp1257(rindas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    // The steps are chained so that each runs only if the one before succeeded. QSaveFile writes
    // to a temporary file and replaces the target at commit, so a failed write leaves an earlier
    // file of that name as it was.
    if (!f.open(QIODevice::WriteOnly) || f.write(dati) != dati.size() || !f.commit()) {
        PievienotStatusaRindu(QStringLiteral("Nevar ierakstīt failu %1: %2").arg(cels, f.errorString()));
        return -2;
    }
    net::FtpSettings s;
    net::setHostAndPort(s, edFTPVieta->text());
    s.user = edUserName->text();
    s.password = edParole->text();
    s.tls = chkFTPS->isChecked();
    const net::FtpClient ftp(s);
    // The connection is tried apart from the upload so that the two failures can be told apart: -1
    // here, -2 below.
    try {
        ftp.check();
    } catch (const core::Error& e) {
        PievienotStatusaRindu(Via3lTeksts("SutitUzFTP1", "Pievienoties pie VIA3L FTP neizdevās !!!") +
                              e.message());
        // The second line names the file that did not arrive. The folder and name are joined
        // without a separator, so mape is expected to end in a slash: "/IN/" and "A.xml" read as
        // "/IN/A.xml".
        PievienotStatusaRindu(Via3lTeksts("SutitUzFTP2", "Neizdevās uzkopēt failu uz ") + mape + vards +
                              QStringLiteral(" !!!\n") + e.message());
        return -1;
    }
    try {
        ftp.put(cels, mape, vards);
    } catch (const core::Error& e) {
        PievienotStatusaRindu(Via3lTeksts("SutitUzFTP2", "Neizdevās uzkopēt failu uz ") + mape + vards +
                              QStringLiteral(" !!!\n") + e.message());
        return -2;
    }
    return 0;
}

namespace {

// The kinds of the documents an export sends, each marked sent in its own register.
std::vector<Via3lVeids> eksportaVeidi(bool parvietosana) {
    // This list has to cover the kinds that the matching read in eksportet returns. A kind left
    // out would pass the permission check and be refused only at marking, after its files were
    // uploaded.
    if (parvietosana) return {Via3lVeids::Parvietosana};
    return {Via3lVeids::Izrakstisana, Via3lVeids::Atgriesana};
}

} // namespace

// Every kind must be allowed: a user who may change sales waybills but not returns cannot run the
// sales export at all, because it sends both.
bool TExpVIA3L::varEksportet(const Lietotajs& l, bool parvietosana) {
    for (Via3lVeids k : eksportaVeidi(parvietosana))
        if (!VarRakstit(l, Via3lRegistrs(k), Darbiba::Labot)) return false;
    return true;
}

// The common body of both exports. A document that is held back or fails to upload does not stop
// the rest; it stays unmarked, so the next run reads it again.
void TExpVIA3L::eksportet(bool parvietosana) {
    if (ParbauditIestatijumus() < 0) return;
    const SesijasVide v = m_vide();
    if (!v.c) return;
    // each document sent is marked sent in its register: refused before anything is sent
    try {
        for (Via3lVeids k : eksportaVeidi(parvietosana))
            PrasitTiesibas(v.lietotajs, Via3lRegistrs(k), Darbiba::Labot);
    } catch (const TiesibuAtteikums& e) {
        PievienotStatusaRindu(e.message());
        return;
    }
    PievienotStatusaRindu(
        parvietosana ? Via3lTeksts("ParvietosanasEksports1", "Sagatavoju pārvietošanas pavadzīmes...")
                     : Via3lTeksts("IzrakstisanasEksports1", "Sagatavoju izrakstīšanas eksportu..."));
    const Via3lFirma firma{v.firma.ISIORGNOS, v.firma.ISIREGNR};
    bool beigts = true;
    try {
        // The whole list is read before the first upload. That gives the progress its range, and
        // marking a document does not touch a query that is still being read.
        const std::vector<Via3lDokuments> dok =
            parvietosana ? Via3lParvietosanas(*v.c, firma) : Via3lIzrakstisanas(*v.c, firma);
        beigts = ui::runJob(
            this, windowTitle(),
            [&](ui::IProgress& gaita) {
                gaita.setRange(int(dok.size()));
                for (const Via3lDokuments& d : dok) {
                    // a stop falls between two documents: each is sent and marked whole
                    gaita.tick();
                    if (!d.bezArtikula.isEmpty()) {
                        // the operator would ship the document short: it waits until its goods have articles
                        PievienotStatusaRindu(Via3lTeksts("BezArtikula1", "Netiek sūtīts dokuments ") + d.id +
                                              Via3lTeksts("BezArtikula2", ": precei bez artikula ") +
                                              d.bezArtikula);
                        continue;
                    }
                    // One time serves both the file name and the sent mark, so a register entry
                    // can be matched to its file.
                    const QDateTime laiks = core::now();
                    const QString vards = Via3lFailaVards(d.id, laiks);
                    // The second folder is tried only after the first succeeded, and the mark is
                    // reached only after both. If the second upload fails, the document is built
                    // again on the next run under a name with that run's time.
                    if (SutitUzFTP(d.rindas, QStringLiteral("/IN/"), vards) != 0) continue;
                    if (SutitUzFTP(d.rindas, QStringLiteral("/IN/Original/"), vards) != 0) continue;
                    Via3lAtzimetNosutitu(*v.c, v.lietotajs, d, laiks);
                }
            },
            ui::ShowJob::WhenLong);
    } catch (const core::Error& e) {
        // An error while reading or marking ends the run here. Documents already marked keep their
        // mark, since each was committed on its own.
        PievienotStatusaRindu(e.message());
        return;
    }
    if (!beigts) {
        PievienotStatusaRindu(Via3lTeksts("Partraukts", "Pārtraukts"));
        return;
    }
    PievienotStatusaRindu(parvietosana ? Via3lTeksts("ParvietosanasEksports2",
                                                     "Pārvietošanas un atgriešanas pavadzīmes sagatavotas")
                                       : Via3lTeksts("IzrakstisanasEksports2", "Izrakstīšana OK"),
                          true);
}

void TExpVIA3L::ParvietosanasEksports() {
    eksportet(true);
}

void TExpVIA3L::IzrakstisanasEksports() {
    eksportet(false);
}

// The rights are looked up again at each activation, for the session's current user. The jobs
// repeat the checks themselves, because the scheduled runs call them without going through the
// buttons.
void TExpVIA3L::activated() {
    const SesijasVide v = m_vide();
    btImports->setEnabled(VarRakstit(v.lietotajs, RakstitajaVeids::Izrakstisana, Darbiba::Labot));
    btParvietosana->setEnabled(varEksportet(v.lietotajs, true));
    btIzrakstisana->setEnabled(varEksportet(v.lietotajs, false));
}

// Lists the waiting files, takes the workstation lock, then downloads, reads, applies and moves
// each file in turn. A problem with one file is reported and the loop goes on to the next.
void TExpVIA3L::FaktiskoPavadzimjuImports() {
    if (ParbauditIestatijumus() < 0) return;
    const SesijasVide v = m_vide();
    if (!v.c) return;
    // the shipped quantities change sales waybills: refused before the server is asked
    if (!VarRakstit(v.lietotajs, RakstitajaVeids::Izrakstisana, Darbiba::Labot)) {
        PievienotStatusaRindu(AtteikumaZina(RakstitajaVeids::Izrakstisana, Darbiba::Labot));
        return;
    }
    PievienotStatusaRindu(Via3lTeksts("FaktiskoPavadzimjuImports1", "Sāku datu importu..."));
    net::FtpSettings s;
    net::setHostAndPort(s, edFTPVieta->text());
    s.user = edUserName->text();
    s.password = edParole->text();
    s.tls = chkFTPS->isChecked();
    const net::FtpClient ftp(s);
    QStringList vardi;
    try {
        // The listing is the first contact with the server, so an error here is reported as a
        // failed connection, with no file fetched and no lock taken.
        vardi = ftp.list(QStringLiteral("/OUT/"), QStringLiteral("*.XML"));
    } catch (const core::Error& e) {
        PievienotStatusaRindu(Via3lTeksts("SutitUzFTP1", "Pievienoties pie VIA3L FTP neizdevās !!!") +
                              e.message());
        return;
    }
    // one workstation at a time takes the shipped waybills in: two on one file would both add its
    // extra lines to the waybill
    std::optional<DarbaSledzene> slegs;
    // emplace inside the try lets a refused lock be reported, while the optional declared outside
    // it keeps the lock until the method returns, whether the run finishes or is stopped.
    try {
        slegs.emplace(*v.c, v.lietotajs.LietotajaVards, QStringLiteral("VIA3L_PAVADZIMES"),
                      QStringLiteral("VIA3L faktisko pavadzīmju imports"));
    } catch (const core::Error& e) {
        PievienotStatusaRindu(e.message());
        return;
    }
    // Fixes the order independently of the server's listing and of letter case: a.XML comes before
    // B.XML, which a plain comparison would reverse.
    std::sort(vardi.begin(), vardi.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    const bool beigts = ui::runJob(
        this, windowTitle(),
        [&](ui::IProgress& gaita) {
            gaita.setRange(int(vardi.size()));
            for (const QString& vards : vardi) {
                // a stop falls between two files: each waybill is taken in whole or stays on the server
                gaita.tick();
                // a name from the server is a name, never a path into our folder
                if (vards.contains(u'/') || vards.contains(u'\\') || vards == QLatin1String("..")) continue;
                const QString cels = QDir(v.izvadesMape).filePath(vards);
                try {
                    // A copy left by an earlier run is removed first, so that what is read below
                    // can only come from this download.
                    QFile::remove(cels);
                    ftp.get(QStringLiteral("/OUT/"), vards, cels);
                    // read and checked whole before anything of it is written; a refused file stays on the
                    // server
                    const Via3lFails fails = Via3lLasitFailu(
                        core::readOuterFile(cels, core::OuterFile::PartnerText), QFileInfo(cels).fileName());
                    // A file without data stays in "/OUT/" and adds no status line.
                    if (!fails.irDati) continue;
                    const Via3lImportaRezultats r = Via3lImportetPavadzimi(
                        *v.c, v.zurnals ? *v.zurnals : *v.c, v.lietotajs, fails, core::today());
                    // A message can come with an accepted file as well as a refused one, so it is
                    // shown before the outcome is tested.
                    if (!r.zinojums.isEmpty()) PievienotStatusaRindu(r.zinojums);
                    if (!r.pienemts) continue;
                    // The waybill has already been changed by now, so a failed move is caught here
                    // and kept apart from the outer errors, which mean that the file was not
                    // applied.
                    try {
                        ftp.rename(QStringLiteral("/OUT/"), vards, QStringLiteral("/OUT/Done/") + vards);
                    } catch (const core::Error& e) {
                        PievienotStatusaRindu(e.message());
                    }
                } catch (const core::Error& e) {
                    // the file's work is undone: it stays on the server for the next run
                    PievienotStatusaRindu(vards + QStringLiteral(": ") + e.message());
                }
            }
        },
        ui::ShowJob::WhenLong);
    if (!beigts) {
        PievienotStatusaRindu(Via3lTeksts("Partraukts", "Pārtraukts"));
        return;
    }
    PievienotStatusaRindu(Via3lTeksts("FaktiskoPavadzimjuImports2", "Datu imports pabeigts"));
}

// Only the first call uses owner and vide; later calls return the existing window and ignore both.
TExpVIA3L* GetExpVIA3L(QWidget* owner, std::function<SesijasVide()> vide) {
    if (!ExpVIA3L) {
        ExpVIA3L = new TExpVIA3L(owner, std::move(vide));
        // Clears the pointer when Qt destroys the window together with its owner, so that no
        // caller is left with a dangling address.
        QObject::connect(ExpVIA3L, &QObject::destroyed, [] { ExpVIA3L = nullptr; });
    }
    return ExpVIA3L;
}
