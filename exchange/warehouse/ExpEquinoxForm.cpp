/*
 * Runs the data exchange with VISION over FTP from one window: partners, articles and orders go
 * out as XML files, and result messages come in and change the documents. Each button's job goes
 * through vienaPalaisana, which keeps a second job from starting and lends the running one its
 * progress, and begins with the settings check. Every outgoing file passes through SendVisionFile,
 * whose empty return means that it arrived; the article and order exports record their progress on
 * that answer alone. The settings live in the window's fields, read from the registry when it is
 * made and written back when it is destroyed.
 */
#include "exchange/warehouse/ExpEquinoxForm.h"
#include "common/data/RakstitajuTiesibas.h"

#include "common/data/DarbaSledzene.h"
#include "common/data/LietotajaAizsardziba.h"
#include "common/data/Valodas.h"
#include "common/helpers/Teksti.h"
#include "common/logi/FtpApmainasLapas.h"
#include "common/logi/Izskats.h"
#include "common/logi/StatusaSaraksts.h"
#include "common/logi/TulkotLogu.h"
#include "common/output/EquinoxElementi.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "exchange/warehouse/EquinoxPasutijumi.h"
#include "exchange/warehouse/EquinoxRezultati.h"
#include "exchange/warehouse/Saraksti.h"
#include "exchange/warehouse/VisionFaili.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/FileLimits.h"
#include "platform/core/PrivateFile.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/net/FtpClient.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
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

// The one exchange window, or null. GetExpEquinox fills it, and the window's destruction empties
// it again.
TExpEquinox* ExpEquinox = nullptr;

using namespace noliktava;

namespace {

const QString kEquinoxForma = QStringLiteral("ExpEquinox");
const QString kIenakosie = QStringLiteral("VISION/DATA/IN/");
const QString kIzejosie = QStringLiteral("VISION/DATA/OUT/");

QString EquinoxAtslega() {
    return reg::root() + QStringLiteral("\\EquinoxExp");
}

QString EquinoxTeksts(const char* atslega, const char* teksts) {
    return TranslateLine(kEquinoxForma, QString::fromLatin1(atslega), QString::fromUtf8(teksts));
}

// Reads the first column of the whole result into a list, so the query is finished before a caller
// uses the same connection once for each key. No rows give an empty list, and the export then has
// an empty partners element.
QList<int> Atslegas(db::Connection& c, const QString& sql) {
    QList<int> a;
    db::Query q(c, sql);
    q.open();
    for (; !q.eof(); q.next())
        a << q.field(0).asInt();
    return a;
}

} // namespace

// The order matters here: the widgets are made first, then the two client lists are filled, and
// only then are the stored choices selected, since a key can be chosen only once its row is in the
// list.
TExpEquinox::TExpEquinox(QWidget* owner, std::function<SesijasVide()> vide)
    : ui::Form(owner, kEquinoxForma), m_vide(std::move(vide)) {
    setWindowTitle(QStringLiteral("Equinox datu apmaiņa"));
    FtpApmainasLapas lapas(this, QStringLiteral("ftp.example.lv"), 2);
    pgDatuApmaina = lapas.apmaina;
    edFTPVieta = lapas.vieta;
    edUserName = lapas.lietotajs;
    edParole = lapas.parole;
    chkFTPS = lapas.ftps;
    // Rows 7, 9, 12 and 13 are placed straight into this grid, between and after the rows that
    // lapas places by number. A row added or moved has to keep both sets of numbers apart.
    QGridLayout* g = lapas.g;
    edVisionXmlns = lapas.lauks(4, "edVisionXmlns", "VISION nosaukumvieta :");
    btKlienti =
        lapas.darbs(5, "btKlienti", "Klientu un nodaļu/noliktavu eksports", chkAutoKlienti, "chkAutoKlienti");
    btZovade = lapas.darbs(6, "btZovade", "Preču grupu un preču eksports", chkAutoZovade, "chkAutoZovade");
    chkTikaiLabotasZovade = new QCheckBox(QStringLiteral("Tikai jaunās vai labotās"), pgDatuApmaina);
    chkTikaiLabotasZovade->setObjectName(QStringLiteral("chkTikaiLabotasZovade"));
    g->addWidget(chkTikaiLabotasZovade, 7, 1, 1, 2);
    btSanemsana =
        lapas.darbs(8, "btSanemsana", "Pasūtījumu eksports", chkAutoPasutijumi, "chkAutoPasutijumi");
    auto* periods = new QGroupBox(QStringLiteral("Laika periods"), pgDatuApmaina);
    periods->setObjectName(QStringLiteral("LaikaPeriods"));
    auto* ph = new QHBoxLayout(periods);
    DatumsNo = ui::datePicker(periods, QStringLiteral("DatumsNo"));
    DatumsLidz = ui::datePicker(periods, QStringLiteral("DatumsLidz"));
    ph->addWidget(DatumsNo);
    ph->addWidget(DatumsLidz);
    g->addWidget(periods, 9, 0, 1, 3);
    btImports = lapas.darbs(10, "btImports", "Datu  imports", chkAutoImports, "chkAutoImports");
    lapas.automatiskaApmaina(11, rdAutoApmaina, edAutoApmainaTime);
    const auto saraksts = [&](int rinda, const char* vards, const char* teksts) {
        auto* l = new QLabel(QString::fromUtf8(teksts), pgDatuApmaina);
        // The label takes the combo box's name with its first three letters replaced:
        // cmbInventarizPircejs gives lbInventarizPircejs.
        l->setObjectName(QStringLiteral("lb") + QLatin1String(vards).mid(3));
        g->addWidget(l, rinda, 0);
        auto* cmb = new QComboBox(pgDatuApmaina);
        cmb->setObjectName(QLatin1String(vards));
        cmb->setMaxVisibleItems(20);
        cmb->setMinimumWidth(240);
        l->setBuddy(cmb);
        g->addWidget(cmb, rinda, 1, 1, 2);
        return cmb;
    };
    cmbInventarizPircejs = saraksts(12, "cmbInventarizPircejs", "Inventarizāciju izrakstīt uz pircēju :");
    cmbInventarizPiegadat = saraksts(13, "cmbInventarizPiegadat", "Inventarizāciju saņemt no piegādātāja :");

    lapas.pabeigt();
    lstProcess = lapas.process;

    connect(btImports, &QPushButton::clicked, this, [this] { ImportResults(); });
    connect(btKlienti, &QPushButton::clicked, this, [this] { ExportPartners(); });
    connect(btZovade, &QPushButton::clicked, this, [this] { ExportArticles(); });
    connect(btSanemsana, &QPushButton::clicked, this, [this] { ExportOrders(); });
    // Has to follow the making of btSanemsana and btImports, as it sets the enabled state of both.
    activated();

    // Without a connection the client lists are not filled, and the window still opens.
    if (const SesijasVide s = m_vide(); s.c) {
        Aizpildit(cmbInventarizPircejs, *s.c,
                  QStringLiteral("SELECT ISN, GNOS FROM N_KLIENT WHERE PIRCEJS = 'T' ORDER BY GNOS"));
        Aizpildit(cmbInventarizPiegadat, *s.c,
                  QStringLiteral("SELECT ISN, GNOS FROM N_KLIENT WHERE PIEGADAT = 'T' ORDER BY GNOS"));
    }
    // Key 0 stands for no choice. ImportResults refuses to start while either list is at it.
    Izveleties(cmbInventarizPircejs, 0);
    Izveleties(cmbInventarizPiegadat, 0);

    reg::RegKey r;
    // Opened without creating the key: where it does not exist yet, this whole block is passed
    // over and the fields keep what they were built with.
    if (r.openKey(EquinoxAtslega(), false)) {
        // Each value is read in a try of its own, so one that is missing or of the wrong type
        // leaves its own widget unchanged and the rest are still read.
        const auto lasit = [&](const char* vards, const std::function<void(const QString&)>& f) {
            const QString n = QString::fromLatin1(vards);
            try {
                if (r.valueExists(n)) f(n);
            } catch (const reg::Error&) {
            }
        };
        // the texts read as empty when missing, the minutes too
        const auto teksts = [&](const char* vards) {
            // Unlike lasit, this gives a text in every case, so the field it feeds is overwritten
            // even when the value is missing.
            try {
                const QString n = QString::fromLatin1(vards);
                return r.valueExists(n) ? r.readString(n) : QString();
            } catch (const reg::Error&) {
                return QString();
            }
        };
        edFTPVieta->setText(teksts("FTPVieta"));
        edUserName->setText(teksts("UserName"));
        // a password stored in the clear by an older version is still read; the next save protects it
        edParole->setText(LietotajaAizsardziba().Atklat(teksts("Parole")));
        lasit("FTPS", [&](const QString& n) { chkFTPS->setChecked(r.readBool(n)); });
        lasit("VisionXmlns", [&](const QString& n) { edVisionXmlns->setText(r.readString(n)); });
        lasit("TikaiLabotasZovade",
              [&](const QString& n) { chkTikaiLabotasZovade->setChecked(r.readBool(n)); });
        // A stored number outside the two choices is pulled to the nearer one: 7 selects item 1
        // and -3 selects item 0.
        lasit("AutoApmaina",
              [&](const QString& n) { rdAutoApmaina->setItemIndex(qBound(0, r.readInteger(n), 1)); });
        edAutoApmainaTime->setText(teksts("AutoApmainaTime"));
        lasit("AutoKlienti", [&](const QString& n) { chkAutoKlienti->setChecked(r.readBool(n)); });
        lasit("AutoZovade", [&](const QString& n) { chkAutoZovade->setChecked(r.readBool(n)); });
        lasit("AutoPasutijumi", [&](const QString& n) { chkAutoPasutijumi->setChecked(r.readBool(n)); });
        lasit("AutoImports", [&](const QString& n) { chkAutoImports->setChecked(r.readBool(n)); });
        // the two lookups are one step: a missing buyer leaves both at none
        try {
            // Both numbers are read before either list is touched, so a missing supplier leaves
            // the buyer unchosen too.
            const int pircejs = r.readInteger(QStringLiteral("InventarizPircejs"));
            const int piegadat = r.readInteger(QStringLiteral("InventarizPiegadat"));
            Izveleties(cmbInventarizPircejs, pircejs);
            Izveleties(cmbInventarizPiegadat, piegadat);
        } catch (const reg::Error&) {
        }
    }
    // The period is not among the stored settings: a new window starts with today at both ends.
    DatumsNo->setDate(core::today());
    DatumsLidz->setDate(core::today());
    for (QLineEdit* e : pgDatuApmaina->findChildren<QLineEdit*>())
        ui::enterMovesOn(e);
    TranslateForm(this);
    UzstaditFontu(this);
}

// The fields are written to the registry here and nowhere else in the window, so edits made while
// it is open are stored when it goes. The key is created if needed. No exception may leave a
// destructor, as that would end the program, hence the wide catch.
TExpEquinox::~TExpEquinox() {
    try {
        reg::RegKey r;
        r.openKey(EquinoxAtslega(), true);
        r.writeString(QStringLiteral("FTPVieta"), edFTPVieta->text());
        r.writeString(QStringLiteral("UserName"), edUserName->text());
        r.writeString(QStringLiteral("Parole"), LietotajaAizsardziba().Aizsargat(edParole->text()));
        r.writeBool(QStringLiteral("FTPS"), chkFTPS->isChecked());
        r.writeString(QStringLiteral("VisionXmlns"), edVisionXmlns->text());
        r.writeBool(QStringLiteral("TikaiLabotasZovade"), chkTikaiLabotasZovade->isChecked());
        // With no button chosen the index is -1, which is stored as 0.
        r.writeInteger(QStringLiteral("AutoApmaina"), qMax(0, rdAutoApmaina->itemIndex()));
        r.writeString(QStringLiteral("AutoApmainaTime"), edAutoApmainaTime->text());
        r.writeBool(QStringLiteral("AutoKlienti"), chkAutoKlienti->isChecked());
        r.writeBool(QStringLiteral("AutoZovade"), chkAutoZovade->isChecked());
        r.writeBool(QStringLiteral("AutoPasutijumi"), chkAutoPasutijumi->isChecked());
        r.writeBool(QStringLiteral("AutoImports"), chkAutoImports->isChecked());
        r.writeInteger(QStringLiteral("InventarizPircejs"), Atslega(cmbInventarizPircejs));
        r.writeInteger(QStringLiteral("InventarizPiegadat"), Atslega(cmbInventarizPiegadat));
    } catch (const std::exception&) {
        // a settings store that cannot be written keeps the older values
    }
}

void TExpEquinox::AddStatus(const QString& teksts, bool aizvietot) {
    PievienotStatusaRindu(lstProcess, teksts, aizvietot, 100);
}

// Gives 0 when an exchange may start and a negative number otherwise. The account check's own
// negative codes are passed on, and -4 means a missing namespace. The jobs test only for below
// zero, so any new code must stay negative.
int TExpEquinox::ParbauditIestatijumus() {
    if (const int r = ParbauditFtpKontu(edFTPVieta->text(), edUserName->text(), edParole->text()); r < 0)
        return r;
    if (edVisionXmlns->text().trimmed().isEmpty()) {
        ui::msg().show(EquinoxTeksts("ParbauditIestatijumus1", "Nav ievadīta VISION nosaukumvieta !!!"));
        return -4;
    }
    return 0;
}

// Gives the opening root line alone; whoever builds a file adds the closing one. The namespace is
// typed by the user and stands inside a quoted attribute, so it is escaped: a quote or an
// ampersand in it would otherwise break the XML.
QString TExpEquinox::SaknesSakums() const {
    QString ns = edVisionXmlns->text().trimmed().toHtmlEscaped();
    return QStringLiteral("<vision xmlns=\"") + ns + QStringLiteral("\">");
}

// Writes the lines to a local file and then uploads that file. An empty return means it arrived. A
// failed connection or upload is both added to the status list and returned as text, whereas a
// local file that cannot be written throws core::Error, so callers have to handle both ways.
QString TExpEquinox::SendVisionFile(const QStringList& rindas, const QString& vards) {
    gaita().tick();
    const SesijasVide v = m_vide();
    const QString cels = QDir(v.izvadesMape).filePath(vards);
    // The file starts with the UTF-8 byte order mark, and every line, the last included, ends in
    // CR LF.
    QByteArray dati("\xEF\xBB\xBF");
    for (const QString& r : rindas)
        dati += r.toUtf8() + "\r\n";
    // the firm's data for the warehouse, kept beside the reports: the owner's alone
    QSaveFile f(cels);
    // A short write counts as a failure just as a refused open does. QSaveFile puts the file under
    // its name only at commit, so a failure before that leaves an earlier file of the same name as
    // it was.
    if (!core::openPrivate(f) || f.write(dati) != dati.size() || !f.commit())
        throw core::Error(EquinoxTeksts("SendVisionFile3", "Nevar ierakstīt failu ") + cels +
                          QStringLiteral(": ") + f.errorString());
    const net::FtpClient ftp(ftpIestatijumi());
    const QString neizdevas = EquinoxTeksts("SendVisionFile2", "Neizdevās uzkopēt failu uz ") + kIenakosie +
                              vards + QStringLiteral(" !!!\n");
    // The connection is tried on its own first, so that a server out of reach is told apart from
    // one that refuses the file.
    try {
        ftp.check();
    } catch (const core::Error& e) {
        AddStatus(EquinoxTeksts("SendVisionFile1", "Pievienoties pie Equinox FTP neizdevās !!!") +
                  e.message());
        AddStatus(neizdevas + e.message());
        return EquinoxTeksts("SendVisionFile1", "Pievienoties pie Equinox FTP neizdevās !!!");
    }
    try {
        ftp.put(cels, kIenakosie, vards);
    } catch (const core::Error& e) {
        AddStatus(neizdevas + e.message());
        return neizdevas + e.message();
    }
    return {};
}

// Built from the fields at each call, so a changed account or FTPS choice counts from the next
// transfer without being stored first.
net::FtpSettings TExpEquinox::ftpIestatijumi() const {
    net::FtpSettings s;
    net::setHostAndPort(s, edFTPVieta->text());
    s.user = edUserName->text();
    s.password = edParole->text();
    s.tls = chkFTPS->isChecked();
    return s;
}

// Takes the result files in by name, one after another: fetch, tell the kind, apply and record,
// and only then delete from the server. That order lets a run break off anywhere. If the deletion
// fails, the next run fetches the file again, gets JauIelasits for it, changes no document and
// just tries the deletion once more.
void TExpEquinox::ImportResults() {
    vienaPalaisana([this] {
        if (ParbauditIestatijumus() < 0) return;
        EquinoxRezultatuVide rv;
        rv.pircejs = Atslega(cmbInventarizPircejs);
        rv.piegadatajs = Atslega(cmbInventarizPiegadat);
        if (rv.pircejs == 0) {
            ui::msg().show(EquinoxTeksts("ImportResults1", "Nav izvēlēts pircējs !!!"));
            return;
        }
        if (rv.piegadatajs == 0) {
            ui::msg().show(EquinoxTeksts("ImportResults2", "Nav izvēlēts piegādātājs !!!"));
            return;
        }
        const SesijasVide v = m_vide();
        if (!v.c) return;
        ui::Busy busy;
        rv.sodien = core::today();
        const net::FtpClient ftp(ftpIestatijumi());
        QStringList vardi;
        try {
            // The list is fetched before the lock is taken, so another workstation may have dealt
            // with some of these names by the time their turn comes. IelasitEquinoxRezultatu finds
            // those by their record.
            vardi = ftp.list(kIzejosie, QStringLiteral("*.XML"));
        } catch (const core::Error& e) {
            AddStatus(EquinoxTeksts("SendVisionFile1", "Pievienoties pie Equinox FTP neizdevās !!!") +
                      e.message());
            return;
        }
        // one workstation at a time takes the results in: two that met on one file would both find
        // it not yet recorded, and the second would meet the first's record as a raw engine error
        std::optional<DarbaSledzene> slegs;
        // The lock is held in an optional declared outside the try, so that it lasts until the
        // whole run ends and not just to the end of this block.
        try {
            slegs.emplace(*v.c, v.lietotajs.LietotajaVards, QStringLiteral("EQUINOX_REZULTATI"),
                          QStringLiteral("Equinox rezultātu imports"));
        } catch (const core::Error& e) {
            AddStatus(e.message());
            return;
        }
        // Sorted without regard to case, so files are applied in name order whatever order the
        // server listed them in: a.XML comes before B.XML, which a plain comparison would put
        // first.
        std::sort(vardi.begin(), vardi.end(),
                  [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        // A failed deletion is only reported. The file is already recorded by then, so the run can
        // go on to the next one.
        const auto dzest = [&](const QString& vards) {
            try {
                ftp.remove(kIzejosie + vards);
            } catch (const core::Error& e) {
                AddStatus(EquinoxTeksts("ImportResults4", "Neizdevās izdzēst failu ") + kIzejosie + vards +
                          QStringLiteral(": ") + e.message());
            }
        };
        gaita().setRange(int(vardi.size()));
        for (const QString& vards : vardi) {
            gaita().tick();
            // the server's list names files here and on this disk: only a plain name is taken
            if (!DrossServeraVards(vards)) {
                AddStatus(EquinoxTeksts("ImportResults3", "Nepieņemu faila vārdu ") + vards);
                continue;
            }
            const QString lokali = QDir(v.izvadesMape).filePath(vards);
            QByteArray saturs;
            try {
                // A copy left by an earlier run is removed first, so the bytes read below come
                // from this fetch.
                QFile::remove(lokali);
                ftp.get(kIzejosie, vards, lokali);
                // a message over its kind's size is refused before it is read, and stays on the server
                saturs =
                    core::readOuterFile(lokali, core::OuterFile::WarehouseResult,
                                        EquinoxTeksts("ImportResults5", "Nevar nolasīt failu ") + lokali);
            } catch (const core::Error& e) {
                AddStatus(e.message());
                continue;
            }
            // A message of unknown kind is passed over without a status line. It is neither
            // recorded nor deleted, so the next run fetches it again.
            if (EquinoxRezultataVeids(saturs) == EquinoxRezultats::Nezinams) continue;
            EquinoxFailaIznakums iz = EquinoxFailaIznakums::Atlikts;
            try {
                iz = IelasitEquinoxRezultatu(*v.c, v.lietotajs, v.firma, vards, saturs, rv,
                                             [this](const QString& t) { AddStatus(t); });
            } catch (const core::Error& e) {
                // nothing of the file stays; the others go on
                AddStatus(EquinoxTeksts("ImportResults7", "Fails izlaists ") + vards + QStringLiteral(": ") +
                          e.message());
                continue;
            }
            // A postponed file stays on the server for a later run. The other two outcomes both
            // lead to the deletion, and only a file taken in before gets a line of its own here.
            if (iz == EquinoxFailaIznakums::Atlikts) continue;
            if (iz == EquinoxFailaIznakums::JauIelasits)
                AddStatus(EquinoxTeksts("ImportResults6", "Fails jau ielasīts, tikai dzēšu ") + vards);
            dzest(vards);
        }
    });
}

// Runs one job at a time for this window. A call made while another job is running adds a status
// line and returns without starting anything.
void TExpEquinox::vienaPalaisana(const std::function<void()>& darbs) {
    if (m_strada) {
        AddStatus(EquinoxTeksts("VienaPalaisana1", "Datu apmaiņa jau notiek, otrā netiek sākta"));
        return;
    }
    m_strada = true;
    // Clears the flag on every way out, an exception included; if it stayed set, each later job
    // would be turned away.
    struct Beigas {
        bool& karogs;
        ~Beigas() { karogs = false; }
    } beigas{m_strada};
    // a long job that can be stopped between two files, each sent or taken in whole
    const bool beigts = ui::runJob(
        this, windowTitle(),
        [&](ui::IProgress& p) {
            m_gaita = &p;
            // The progress object belongs to runJob, so the pointer is dropped as soon as the job
            // ends. Left in place, it would have the next SendVisionFile outside a job tick an
            // object that is gone.
            struct Atlaist {
                ui::IProgress*& g;
                ~Atlaist() { g = nullptr; }
            } atlaist{m_gaita};
            darbs();
        },
        ui::ShowJob::WhenLong);
    if (!beigts) AddStatus(EquinoxTeksts("VienaPalaisana2", "Pārtraukts"));
}

// Outside a job there is no progress to report to. The order register calls SendVisionFile that
// way, and the tick then goes to the empty progress.
ui::IProgress& TExpEquinox::gaita() {
    return m_gaita ? *m_gaita : ui::noProgress();
}

// Sends stores.XML, ERP.XML and partners.XML in turn. The answers of SendVisionFile are not looked
// at: a failed upload shows in the status list and the next file is still tried, while a database
// error or an unwritable local file ends the export.
void TExpEquinox::ExportPartners() {
    vienaPalaisana([this] {
        if (ParbauditIestatijumus() < 0) return;
        const SesijasVide v = m_vide();
        if (!v.c) return;
        ui::Busy busy;
        // Wraps the elements of the given keys into one complete document. The kind is 1 for keys
        // from N_DEPART and 2 for keys from N_KLIENT, and it must match the table the keys were
        // read from.
        const auto fails = [&](const QList<int>& atslegas, int veids) {
            QStringList rindas{SaknesSakums(), QStringLiteral("\t<partners>")};
            for (int a : atslegas)
                PartneriXML(*v.c, rindas, veids, a);
            rindas << QStringLiteral("\t</partners>") << QStringLiteral("</vision>");
            return rindas;
        };
        try {
            AddStatus(EquinoxTeksts("ExportPartners1", "Sagatavoju nodaļu sarakstu..."));
            // Departments are split by BAZE_FLAG: 'F' or null goes to stores.XML, 'T' to ERP.XML
            // below. FLAG_3D has to be 'F' or null for either file.
            SendVisionFile(
                fails(Atslegas(*v.c, QStringLiteral("SELECT ISN FROM N_DEPART WHERE COALESCE(FLAG_3D, 'F') = "
                                                    "'F' AND COALESCE(BAZE_FLAG, 'F') = 'F' ORDER BY "
                                                    "BAZE_FLAG DESC, E_SHOP_KODS, ISN")),
                      1),
                QStringLiteral("stores.XML"));
            const QStringList erp =
                fails(Atslegas(*v.c, QStringLiteral("SELECT ISN FROM N_DEPART WHERE "
                                                    "COALESCE(FLAG_3D, 'F') = 'F' AND BAZE_FLAG = "
                                                    "'T' ORDER BY ISN")),
                      1);
            AddStatus(EquinoxTeksts("ExportPartners2", "Nodaļu saraksta sagatavošana OK"), true);
            SendVisionFile(erp, QStringLiteral("ERP.XML"));
            AddStatus(EquinoxTeksts("ExportPartners3", "Klientu sarakstu..."));
            // e-shop clients stay out, and so do clients whose bank key leads nowhere
            const QStringList klienti =
                fails(Atslegas(*v.c, QStringLiteral(
                                         "SELECT K.ISN FROM N_KLIENT K JOIN N_BANKA B ON B.ISN = K.ISBANKA "
                                         "WHERE COALESCE(K.E_KLIENTS, 'F') = 'F' ORDER BY K.ISN")),
                      2);
            AddStatus(EquinoxTeksts("ExportPartners4", "Klientu saraksta sagatavošana OK"), true);
            SendVisionFile(klienti, QStringLiteral("partners.XML"));
        } catch (const core::Error& e) {
            AddStatus(e.message());
        }
    });
}

// Sends the article groups, the tare articles and then the remaining articles. The groups go out
// whole in every run; the day filter touches the articles alone. LastZovadeFTP moves on only if
// every file arrived.
void TExpEquinox::ExportArticles() {
    vienaPalaisana([this] {
        if (ParbauditIestatijumus() < 0) return;
        const SesijasVide v = m_vide();
        if (!v.c) return;
        ui::Busy busy;
        // when the last run began: a key that is not there gives the zero day, a missing value 1900
        QDateTime pedejais(QDate(1899, 12, 30), {});
        {
            reg::RegKey r;
            if (r.openKey(EquinoxAtslega(), false)) {
                pedejais = QDateTime(QDate(1900, 1, 1), {});
                try {
                    if (r.valueExists(QStringLiteral("LastZovadeFTP")))
                        pedejais = r.readDateTime(QStringLiteral("LastZovadeFTP"));
                } catch (const reg::Error&) {
                }
            }
        }
        // goods changed on the last run's day go again: the filter compares whole days
        const std::optional<QDate> mainitasNo =
            chkTikaiLabotasZovade->isChecked() ? std::optional<QDate>(pedejais.date()) : std::nullopt;
        const auto sakums = [this](const char* kolekcija) {
            return QStringList{SaknesSakums(), QStringLiteral("\t<") + QLatin1String(kolekcija) + u'>'};
        };
        const auto beigas = [](QStringList& rindas, const char* kolekcija) {
            rindas << QStringLiteral("\t</") + QLatin1String(kolekcija) + u'>' << QStringLiteral("</vision>");
        };
        // One failed upload is enough to hold back the time, yet the files after it are still
        // sent.
        bool visiAtnaca = true;
        const auto sutit = [&](const QStringList& rindas, const QString& vards) {
            if (!SendVisionFile(rindas, vards).isEmpty()) visiAtnaca = false;
        };
        try {
            AddStatus(EquinoxTeksts("ExportArticles1", "Sagatavoju preču grupu sarakstu..."));
            QStringList grupas = sakums("article_groups");
            {
                // The block ends the query before the group file is sent and the articles are read
                // over the same connection.
                db::Query q(*v.c, QStringLiteral("SELECT ISN, ISPARENT, GNOS FROM N_PRGRUP ORDER BY ISN"));
                q.open();
                for (; !q.eof(); q.next()) {
                    grupas << QStringLiteral("\t\t<article_group>")
                           << QStringLiteral("\t\t\t<article_group_id>") +
                                  XMLAizsargat(q.field(0).asString().trimmed()) +
                                  QStringLiteral("</article_group_id>")
                           << QStringLiteral("\t\t\t<description>") +
                                  XMLAizsargat(q.field(2).asString().trimmed()) +
                                  QStringLiteral("</description>")
                           << QStringLiteral("\t\t\t<parent_id>%1</parent_id>").arg(q.field(1).asInt64())
                           << QStringLiteral("\t\t</article_group>");
                }
            }
            beigas(grupas, "article_groups");
            AddStatus(EquinoxTeksts("ExportArticles2", "Preču grupu saraksta sagatavošana OK"), true);
            sutit(grupas, QStringLiteral("article_groups.XML"));

            int skaits = 1, dala = 1;
            AddStatus(EquinoxTeksts("ExportArticles3", "Sagatavoju taras sarakstu..."));
            QStringList rindas = sakums("articles");
            bool irTara = false;
            // The tare file is sent only if at least one article came, so a filtered run without
            // changes uploads no empty tare.XML. The articles are counted in skaits as well, so
            // the first part of the catalogue is cut earlier by their number.
            ArtikuliXMLVisi(*v.c, true, mainitasNo, [&](int, const QStringList& ieraksts) {
                rindas << ieraksts;
                irTara = true;
                ++skaits;
            });
            beigas(rindas, "articles");
            if (irTara) sutit(rindas, QStringLiteral("tare.XML"));

            AddStatus(EquinoxTeksts("ExportArticles4", "Sagatavoju preču sarakstu..."));
            rindas = sakums("articles");
            bool irCitas = false;
            ArtikuliXMLVisi(*v.c, false, mainitasNo, [&](int, const QStringList& ieraksts) {
                // VISION takes the catalogue in parts of about a thousand articles
                if (skaits % 1000 == 0) {
                    // The full part goes out before the current article is added, so the last file
                    // has at least one article. The count starts at 1, so a part closes at 999:
                    // 2500 articles with no tare before them give articles1.XML and articles2.XML
                    // with 999 each and articles.XML with the remaining 502.
                    beigas(rindas, "articles");
                    sutit(rindas, QStringLiteral("articles%1.XML").arg(dala++));
                    rindas = sakums("articles");
                    skaits = 1;
                }
                rindas << ieraksts;
                irCitas = true;
                ++skaits;
            });
            beigas(rindas, "articles");
            AddStatus(EquinoxTeksts("ExportArticles5", "Preču saraksta sagatavošana OK"), true);
            if (irCitas) sutit(rindas, QStringLiteral("articles.XML"));
        } catch (const core::Error& e) {
            // Leaving here skips the writing of the time, so the next filtered run still starts
            // from the old day.
            AddStatus(e.message());
            return;
        }
        // a file that did not arrive must go again with the next filtered run: the time stays
        if (!visiAtnaca) return;
        // An unfiltered run writes the time too, so a full export also moves the day from which
        // the next filtered one starts.
        try {
            reg::RegKey r;
            r.openKey(EquinoxAtslega(), true);
            r.writeDateTime(QStringLiteral("LastZovadeFTP"), core::now());
        } catch (const reg::Error& e) {
            AddStatus(e.message());
        }
    });
}

// Sets the two buttons by the rights of the current user. Without a session source an empty
// session is judged instead.
void TExpEquinox::activated() {
    const SesijasVide v = m_vide ? m_vide() : SesijasVide{};
    btSanemsana->setEnabled(VarRakstit(v.lietotajs, RakstitajaVeids::Equinox, Darbiba::Labot));
    // each result changes the lines of receiving waybills or transfers: offered to whom may change one
    btImports->setEnabled(VarRakstit(v.lietotajs, RakstitajaVeids::Sanemsana, Darbiba::Labot) ||
                          VarRakstit(v.lietotajs, RakstitajaVeids::Parvietosana, Darbiba::Labot));
}

// Sends the orders of the chosen period in up to two files and marks those that arrived. Both
// files are built before the first is sent, so an error while building leaves nothing sent or
// marked.
void TExpEquinox::ExportOrders() {
    vienaPalaisana([this] {
        if (ParbauditIestatijumus() < 0) return;
        const SesijasVide v = m_vide();
        if (!v.c) return;
        ui::Busy busy;
        bool visiAtnaca = true;
        try {
            // the orders sent are marked so: refused, nothing goes, or each would go again next run
            PrasitTiesibas(v.lietotajs, RakstitajaVeids::Equinox, Darbiba::Labot);
            AddStatus(EquinoxTeksts("ExportOrders1", "Sagatavoju pasūtījumu eksportu..."));
            const EquinoxPasutijumuEksports e =
                EquinoxPasutijumuFaili(*v.c, SaknesSakums(), DatumsNo->date(), DatumsLidz->date());
            // an order counts as sent only once its file arrived: one that never did goes again
            const auto sutit = [&](const EquinoxPasutijumuFails& f, const char* prefikss) {
                // A direction without orders sends no file and does not count as a failure, so a
                // period with no orders at all still ends in the OK line.
                if (!f.irRindas) return;
                const QDateTime laiks = core::now();
                const QString vards = QLatin1String(prefikss) +
                                      laiks.toString(QStringLiteral("yyyyMMdd_HHmmss")) +
                                      QStringLiteral(".xml");
                // The time in the file name is also the one the orders are marked with, so a mark
                // can be matched to its file.
                if (SendVisionFile(f.rindas, vards).isEmpty())
                    AtzimetEquinoxNosutitus(*v.c, v.lietotajs, f.pasutijumi, laiks);
                else
                    visiAtnaca = false;
            };
            // The two directions stand apart: if the server refuses the inbound file, the outbound
            // one is still tried, and whichever arrives has its orders marked even though the run
            // is then reported as not sent.
            sutit(e.ienakosie, "inboundorders");
            sutit(e.izejosie, "outboundorders");
        } catch (const core::Error& e) {
            AddStatus(e.message());
            return;
        }
        // a file the server did not take is never told as a run that went through
        if (!visiAtnaca) {
            AddStatus(
                EquinoxTeksts("ExportOrders3", "Pasūtījumi nav nosūtīti: VISION fails netika pieņemts"));
            return;
        }
        AddStatus(EquinoxTeksts("ExportOrders2", "Pasūtījumi OK"), true);
    });
}

// Gives the one window, making it on the first call. The owner and session source count only then;
// later calls get the existing window and their arguments are ignored.
TExpEquinox* GetExpEquinox(QWidget* owner, std::function<SesijasVide()> vide) {
    if (!ExpEquinox) {
        ExpEquinox = new TExpEquinox(owner, std::move(vide));
        // The owner may delete the window, so the global pointer is emptied with it. The next call
        // then makes a new window instead of returning a deleted one.
        QObject::connect(ExpEquinox, &QObject::destroyed, [] { ExpEquinox = nullptr; });
    }
    return ExpEquinox;
}
