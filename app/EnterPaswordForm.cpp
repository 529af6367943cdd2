#include "app/EnterPaswordForm.h"
#include "app/DatuBazesIerakstsForm.h"
#include "app/DatuModulis.h"
#include "app/Sakums.h"
#include "app/StartForm.h"
#include "common/data/DarbaSledzene.h"
#include "common/data/Klasifikatori.h"
#include "common/data/SlepenasKolonnas.h"
#include "common/data/Tiesibas.h"
#include "common/helpers/Kodesana.h"
#include "common/helpers/Paroles.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "common/output/Excelexport.h"
#include "common/output/Faili.h"
#include "platform/core/Clock.h"
#include "platform/core/Color.h"
#include "platform/db/DbError.h"
#include "platform/db/SaveScope.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Messages.h"
#include "schema/tool/Vardnica.h"
#include "sesija/SesijasLogi.h"
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>

TEnterPasword* EnterPasword = nullptr;

namespace {
const QString kGalvena = QStringLiteral("GALVENĀ DATU BĀZE");

QString atslega(const char* name) {
    return reg::root() + QLatin1Char('\\') + QLatin1String(name);
}

// The database this installation starts with when the list is empty.
QString noklusetaDatuBaze() {
    const QString env = qEnvironmentVariable("ZOVADE_DEMO_DB");
    if (!env.isEmpty()) return env;
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/zovade/ZOVADE.FDB");
}

// The dictionary database next to the firm's database: <folder above>/DBF_D/VIDEVUDODU.GDB, keeping a server
// prefix.
QString vardnicasCels(const QString& dbPath) {
    QString prefix, path = dbPath;
    if (db::isRemotePath(dbPath)) {
        const int colon = int(dbPath.indexOf(QLatin1Char(':')));
        prefix = dbPath.left(colon + 1);
        path = dbPath.mid(colon + 1);
    }
    QString folder = QFileInfo(path).path();
    QString up = QFileInfo(folder).path();
    return prefix + QDir::cleanPath(up + QStringLiteral("/DBF_D/VIDEVUDODU.GDB"));
}

QString windowsLietotajs() {
    const QString u = qEnvironmentVariable("USER");
    return u.isEmpty() ? qEnvironmentVariable("USERNAME") : u;
}
} // namespace

QString IzveletasDatuBazesNosaukums() {
    return EnterPasword ? EnterPasword->cmbDatuBaze->currentText() : QString();
}

QString IzveletasDatuBazesCels() {
    return EnterPasword ? EnterPasword->DatuBazuCeli.value(EnterPasword->cmbDatuBaze->currentIndex())
                        : QString();
}

TEnterPasword::TEnterPasword(QWidget* owner) : ui::Form(owner, QStringLiteral("EnterPasword")) {
    setWindowTitle(QStringLiteral("Paroles ievads"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    auto* g = new QGridLayout(this);
    auto label = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    cmbLanguage = new QComboBox(this);
    cmbLanguage->setObjectName(QStringLiteral("cmbLanguage"));
    cmbLanguage->addItems({QStringLiteral("Latviešu"), QStringLiteral("English"), QStringLiteral("Русский")});
    cmbDatuBaze = new QComboBox(this);
    cmbDatuBaze->setObjectName(QStringLiteral("cmbDatuBaze"));
    shLietotajs = new QLineEdit(this);
    shLietotajs->setObjectName(QStringLiteral("shLietotajs"));
    connect(shLietotajs, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int pos = shLietotajs->cursorPosition();
        shLietotajs->setText(t.toUpper()); // the box forces upper case
        shLietotajs->setCursorPosition(pos);
    });
    Password = new QLineEdit(this);
    Password->setObjectName(QStringLiteral("Password"));
    Password->setEchoMode(QLineEdit::Password);
    const auto poga = [this](const char* vards, const char* teksts) {
        auto* b = new QPushButton(QString::fromUtf8(teksts), this);
        b->setObjectName(QLatin1String(vards));
        b->setAutoDefault(false);
        return b;
    };
    btPievienotDB = poga("btPievienotDB", "Pievienot");
    btLabotDB = poga("btLabotDB", "Labot");
    btDzestDB = poga("btDzestDB", "Dzēst");
    btOK = new QPushButton(QStringLiteral("OK"), this);
    btOK->setObjectName(QStringLiteral("btOK"));
    btOK->setDefault(true);
    btAtlikt = new QPushButton(QStringLiteral("&Aizvērt"), this);
    btAtlikt->setObjectName(QStringLiteral("btAtlikt"));
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    g->addWidget(label("lblValoda", QStringLiteral("Valoda/Language")), 0, 0);
    g->addWidget(cmbLanguage, 1, 0, 1, 2);
    g->addWidget(label("lblDatuBaze", QStringLiteral("Datu bāze")), 2, 0);
    g->addWidget(cmbDatuBaze, 3, 0, 1, 2);
    auto* saraksts = new QHBoxLayout;
    saraksts->addWidget(btPievienotDB);
    saraksts->addWidget(btLabotDB);
    saraksts->addWidget(btDzestDB);
    saraksts->addStretch();
    g->addLayout(saraksts, 4, 0, 1, 2);
    g->addWidget(label("lblLietotajs", QStringLiteral("Lietotāja vārds")), 5, 0);
    g->addWidget(shLietotajs, 6, 0, 1, 2);
    g->addWidget(label("lblParole", QStringLiteral("Parole")), 7, 0);
    g->addWidget(Password, 8, 0, 1, 2);
    g->addWidget(btOK, 9, 0);
    g->addWidget(btAtlikt, 9, 1);
    g->addWidget(StatusBar1, 10, 0, 1, 2);
    connect(btOK, &QPushButton::clicked, this, [this] { btOKClick(); });
    connect(btAtlikt, &QPushButton::clicked, this, [this] { btAtliktClick(); });
    connect(btPievienotDB, &QPushButton::clicked, this, [this] { btPievienotDBClick(); });
    connect(btLabotDB, &QPushButton::clicked, this, [this] { btLabotDBClick(); });
    connect(btDzestDB, &QPushButton::clicked, this, [this] { btDzestDBClick(); });
    connect(cmbDatuBaze, &QComboBox::currentIndexChanged, this, [this] {
        btLabotDB->setEnabled(cmbDatuBaze->currentIndex() >= 0);
        btDzestDB->setEnabled(cmbDatuBaze->currentIndex() >= 0);
    });
    // wide enough for the refusals shown in its status line
    int platums = 0;
    for (const char* t :
         {"Šāds lietotājs nav reģistrēts sistēmā !!!", "Ievadiet korektu lietotāja vārdu !!!"})
        platums = std::max(platums, StatusBar1->fontMetrics().horizontalAdvance(QString::fromUtf8(t)));
    setMinimumWidth(platums + 60);
    // its size is its layout's: a size kept from an older start (widened by a long error) is not
    // taken back, only its place
    keepOwnSize();
    FormCreate();
    connect(cmbLanguage, &QComboBox::currentIndexChanged, this, [this] { cmbLanguageChange(); });
}

void TEnterPasword::FormCreate() {
    reg::RegKey r;
    int valoda = 0;
    if (r.openKey(atslega("Password"), false)) {
        const QString last = r.readString(QStringLiteral("LastUser"));
        shLietotajs->setText(last.isEmpty() ? QStringLiteral("ADMIN") : last);
        try {
            valoda = r.readInteger(QStringLiteral("Language"));
        } catch (const reg::Error&) {
        }
        if (valoda < 0 || valoda > 2) valoda = 0;
    } else {
        shLietotajs->setText(QStringLiteral("ADMIN"));
    }
    cmbLanguage->setCurrentIndex(valoda);
    IestatitValodu();

    DatuBazuCeli.clear();
    cmbDatuBaze->clear();
    if (r.openKey(atslega("Bazes"), false)) {
        ieladetSarakstu(QString());
    } else {
        r.openKey(atslega("Bazes"), true);
        r.writeString(kGalvena, noklusetaDatuBaze());
        cmbDatuBaze->addItem(kGalvena);
        DatuBazuCeli << noklusetaDatuBaze();
        cmbDatuBaze->setCurrentIndex(0);
    }
    if (r.openKey(atslega("Password"), false)) {
        try {
            const int i = r.readInteger(QStringLiteral("LastDBIndex"));
            if (i >= 0 && i < cmbDatuBaze->count()) cmbDatuBaze->setCurrentIndex(i);
        } catch (const reg::Error&) {
        }
    }
    if (StartForm && !StartForm->CmdLietotajs.isEmpty()) shLietotajs->setText(StartForm->CmdLietotajs);
    if (StartForm && !StartForm->CmdParole.isEmpty()) Password->setText(StartForm->CmdParole);
    NezinamaDatuBaze.clear();
    if (StartForm && !StartForm->CmdDatuBaze.isEmpty()) {
        const int i =
            cmbDatuBaze->findText(StartForm->CmdDatuBaze, Qt::MatchExactly | Qt::MatchCaseSensitive);
        // a name that is not in the list never logs in to another database
        if (i < 0) NezinamaDatuBaze = StartForm->CmdDatuBaze;
        cmbDatuBaze->setCurrentIndex(i);
    }
    if ((!StartForm || StartForm->CmdDatuBaze.isEmpty()) && !qEnvironmentVariable("ZOVADE_DEMO_DB").isEmpty())
        IzveletiesSaknumaDatuBazi(noklusetaDatuBaze());
    if (cmbDatuBaze->currentIndex() < 0 && cmbDatuBaze->count() > 0 && NezinamaDatuBaze.isEmpty())
        cmbDatuBaze->setCurrentIndex(0);
    if (cmbLanguage->currentIndex() != 0) {
        PieslegtDatuBazi();
        TranslateForm(this);
    }
}

void TEnterPasword::IzveletiesSaknumaDatuBazi(const QString& cels) {
    // the database the start names is offered first, whatever the list chose last time; one the list
    // lacks joins it under its file's name and folder, so work never lands in another file
    const QString tirs = QDir::cleanPath(cels);
    for (int i = 0; i < DatuBazuCeli.size(); ++i)
        if (QDir::cleanPath(DatuBazuCeli.at(i)) == tirs) {
            cmbDatuBaze->setCurrentIndex(i);
            return;
        }
    // a name without separators: the settings file takes "/" and "\\" in a name for sub-keys
    const QFileInfo f(tirs);
    const QString pamats = QStringLiteral("%1 (%2)").arg(f.fileName(), QFileInfo(f.path()).fileName());
    QString nosaukums = pamats;
    for (int n = 2; cmbDatuBaze->findText(nosaukums, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0; ++n)
        nosaukums = pamats + QStringLiteral(" %1").arg(n);
    {
        // written and closed before the list reads the settings again
        reg::RegKey r;
        if (!r.openKey(atslega("Bazes"), true)) return;
        r.writeString(nosaukums, tirs);
    }
    ieladetSarakstu(nosaukums);
}

void TEnterPasword::ieladetSarakstu(const QString& izveleties) {
    reg::RegKey r;
    DatuBazuCeli.clear();
    cmbDatuBaze->clear();
    if (!r.openKey(atslega("Bazes"), false)) return;
    QStringList names = r.valueNames();
    names.sort(); // the list shows the names sorted; paths follow the same order
    for (const QString& n : names) {
        cmbDatuBaze->addItem(n);
        try {
            DatuBazuCeli << r.readString(n);
        } catch (const reg::Error&) {
            DatuBazuCeli << QString(); // a value of another kind: the login says it cannot open it
        }
    }
    if (!izveleties.isEmpty()) cmbDatuBaze->setCurrentIndex(cmbDatuBaze->findText(izveleties));
    btLabotDB->setEnabled(cmbDatuBaze->currentIndex() >= 0);
    btDzestDB->setEnabled(cmbDatuBaze->currentIndex() >= 0);
}

void TEnterPasword::btPievienotDBClick() {
    TDatuBazesIeraksts d(this, QString());
    if (d.showModal(this) != QDialog::Accepted || d.Saglabatais.isEmpty()) return;
    NezinamaDatuBaze.clear();
    ieladetSarakstu(d.Saglabatais);
}

void TEnterPasword::btLabotDBClick() {
    const QString n = cmbDatuBaze->currentText();
    if (cmbDatuBaze->currentIndex() < 0) return;
    TDatuBazesIeraksts d(this, n);
    if (d.showModal(this) != QDialog::Accepted || d.Saglabatais.isEmpty()) return;
    ieladetSarakstu(d.Saglabatais);
}

void TEnterPasword::btDzestDBClick() {
    const QString n = cmbDatuBaze->currentText();
    if (cmbDatuBaze->currentIndex() < 0) return;
    if (ui::msg().ask(
            QStringLiteral("Vai tiešām izņemt datu bāzi \"%1\" no saraksta ? (Pati datu bāze netiek "
                           "dzēsta.)")
                .arg(n),
            {}, ui::Yes | ui::No, ui::No) != ui::Yes)
        return;
    DzestDatuBazesIerakstu(n);
    ieladetSarakstu(QString());
    if (cmbDatuBaze->count() > 0) cmbDatuBaze->setCurrentIndex(0);
}

void TEnterPasword::IestatitValodu() {
    static const char* kodi[] = {"LV", "EN", "RU"};
    const int i = cmbLanguage->currentIndex();
    MainFormDati->Valoda = QLatin1String(kodi[i >= 0 && i < 3 ? i : 0]);
    UzstaditSesijasTulkosanu(*MainFormDati);
}

void TEnterPasword::cmbLanguageChange() {
    IestatitValodu();
    PieslegtDatuBazi();
    TranslateForm(this, true);
}

void TEnterPasword::zinot(const QString& text, QWidget* focus) {
    // the dialog keeps its size: a longer text (a database's error, another language) is cut short in
    // the status line, shown whole in its tool tip and, for a failure, in the box
    const QString rinda = text.section(QLatin1Char('\n'), 0, 0);
    const int vieta = std::max(StatusBar1->contentsRect().width(), minimumWidth() - 40) - 12;
    StatusBar1->showMessage(StatusBar1->fontMetrics().elidedText(rinda, Qt::ElideRight, vieta));
    StatusBar1->setToolTip(text);
    if (focus) focus->setFocus();
    // a login from the command line closes the dialog at once: its refusal is said in a box
    if (m_noKomandrindas && !text.isEmpty()) ui::msg().show(text);
}

void TEnterPasword::kluda(const QString& text, QWidget* focus) {
    zinot(text, focus);
    if (!m_noKomandrindas) ui::msg().show(text);
}

bool TEnterPasword::PieslegtDatuBazi() {
    const int i = cmbDatuBaze->currentIndex();
    if (i < 0 || i >= DatuBazuCeli.size()) return false; // nothing chosen: the OK button says so
    const QString path = DatuBazuCeli[i];
    // whatever comes of it, the translation and the windows' look follow the connection
    const auto nodot = qScopeGuard([] {
        UzstaditSesijasTulkosanu(*MainFormDati);
        UzstaditSesijasIzskatu(*MainFormDati);
    });
    QString parole;
    try {
        parole = AdministratoraParole(cmbDatuBaze->currentText());
    } catch (const core::Error& e) {
        // the user's key file cannot read the stored password: its own message says which file,
        // what is wrong and what to do, and is the only one
        kluda(e.message());
        return false;
    }
    const QString lietotajs = AdministratoraLietotajs(cmbDatuBaze->currentText());
    try {
        MainFormDati->KlasifikatoruRindas = &KlasifikatoruTabulas;
        MainFormDati->PieslegtZOVADE_DB(path, parole, lietotajs);
    } catch (const db::Error& e) {
        // the embedded engine and the server cannot share a file: that is said as it is
        kluda(e.isOpenInOtherMode() ? e.message()
                                    : QStringLiteral("Nevaru atvērt datu bāzi !!! ") + e.message());
        return false;
    } catch (const core::Error& e) {
        kluda(QStringLiteral("Nevaru atvērt datu bāzi !!! ") + e.message());
        return false;
    }
    try {
        AizsargatDatuBazesParoli(cmbDatuBaze->currentText());
    } catch (const core::Error&) {
        // the password stays as written; the login goes on with it
    }
    try {
        MainFormDati->PieslegtFdc(path, parole, lietotajs);
    } catch (const core::Error& e) {
        kluda(QStringLiteral("Nevaru atvērt FireDAC konekciju datu bāzi !!! ") + e.message());
    }
    UztvertBeiguSignalus(); // the engine's first attach puts its own handlers in place of ours
    return true;
}

void TEnterPasword::btOKClick() {
    zinot(QString());
    if (!NezinamaDatuBaze.isEmpty() && cmbDatuBaze->currentIndex() < 0) {
        zinot(QStringLiteral("Datu bāze \"%1\" nav datu bāzu sarakstā !!!").arg(NezinamaDatuBaze),
              cmbDatuBaze);
        return;
    }
    if (cmbDatuBaze->currentText().isEmpty()) {
        zinot(QStringLiteral("Nav izvēlēts datu bāzes vārds !!!"), cmbDatuBaze);
        return;
    }
    const QString vards = shLietotajs->text();
    if (vards.isEmpty()) {
        zinot(QStringLiteral("Ievadiet korektu lietotāja vārdu !!!"), shLietotajs);
        return;
    }
    // a database that would not open has said why, in the status line and its box, once
    if (!PieslegtDatuBazi()) return;
    TMainFormDati& d = *MainFormDati;
    QString nodalas, fullname, reportOut;
    int krasa = 0;
    try {
        if (!d.ZOVADE_DB) throw core::Error(QStringLiteral("Datu bāze nav pieslēgta"));
        db::Connection& c = *d.ZOVADE_DB;
        const QString gnos = KodetTekstu(vards);
        auto lasit = [&](db::Query& q) {
            q.setParam(u"GNOS", gnos);
            q.open();
            // blanks at the end compare equal in SQL: the scrambled name must match to the letter
            while (!q.eof() && q.field(u"GNOS").asString() != gnos)
                q.next();
            return !q.eof();
        };
        db::Query q(
            c, QStringLiteral("SELECT ISN, GNOS, PASWORD, NODALAS, FULLNAME, OBLIGLAUKU_COLOR, REPORT_OUT "
                              "FROM O_USERS WHERE GNOS = :GNOS"));
        // a name longer than the column cannot be anyone's; the database is not asked
        const int garums = db::scalar<int>(
            c,
            QStringLiteral("SELECT F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F ON "
                           "F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE WHERE R.RDB$RELATION_NAME = 'O_USERS' AND "
                           "R.RDB$FIELD_NAME = 'GNOS'"));
        if (garums > 0 && gnos.size() > garums) {
            zinot(QStringLiteral("Šāds lietotājs nav reģistrēts sistēmā !!!"), shLietotajs);
            return;
        }
        bool atrasts = lasit(q);
        if (!atrasts) {
            // ADMIN is made without a password only in a database that has no user at all
            const bool tuksa = db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_USERS")) == 0;
            if (vards != QLatin1String("ADMIN") || !tuksa) {
                zinot(QStringLiteral("Šāds lietotājs nav reģistrēts sistēmā !!!"), shLietotajs);
                return;
            }
            db::SaveScope save(c);
            db::Query ins(c, QStringLiteral("INSERT INTO O_USERS (GNOS, ISAGENTS) VALUES (:GNOS, 1)"));
            ins.setParam(u"GNOS", gnos);
            ins.exec();
            save.commit();
            atrasts = lasit(q);
            if (!atrasts) throw core::Error(QStringLiteral("Lietotājs ADMIN netika izveidots"));
        }
        bool jaParveido = false;
        if (!ParoleDerigs(q.field(u"PASWORD").asString(), Password->text(), jaParveido)) {
            zinot(QStringLiteral("Nav ievadīta pareiza parole !!!"), Password);
            return;
        }
        const int isn = q.field(u"ISN").asInt();
        nodalas = q.field(u"NODALAS").asString();
        fullname = q.field(u"FULLNAME").asString();
        krasa = q.field(u"OBLIGLAUKU_COLOR").asInt();
        reportOut = q.field(u"REPORT_OUT").asString();
        q.close();
        if (jaParveido) {
            // an older scrambled password is replaced by its salted hash at this login
            db::SaveScope save(c);
            db::Query upd(c, QStringLiteral("UPDATE O_USERS SET PASWORD = :P WHERE ISN = :ISN"));
            upd.setParam(u"P", LietotajaParolesHash(Password->text())).setParam(u"ISN", isn);
            upd.exec();
            save.commit();
        }
    } catch (const core::Error& e) {
        kluda(QStringLiteral("Nevaru atvērt lietotāju tabulu !!!") + e.message(), cmbDatuBaze);
        return;
    }

    d.LietotajaNodalas = vards == QLatin1String("ADMIN") ? QString()
                         : nodalas.size() > 1            ? nodalas.chopped(1)
                                                         : nodalas;
    d.LietotajaPilnaisVards = DekodetTekstu(fullname);
    d.ObligatoLaukuKrasa = krasa == 0 ? NaudasZala() : core::colorFromBgr(krasa);
    // without a folder of the user's, the windows' files land in the private working folder, never in the
    // shared temporary one where another user could read them or plant a file under their fixed names
    d.AtskaisuKatalogs =
        reportOut.isEmpty() ? DokumentuIzvade::DarbaKatalogs() + QLatin1Char('/') : reportOut;
    // the file writers are told the user's own folder alone: without one they choose by what the file is
    // (a working copy gone at exit, a declaration's file in the kept folder that outlasts the program)
    DokumentuIzvade::AtskaisuKatalogs = reportOut;

    reg::RegKey r;
    r.openKey(atslega("Password"), true);
    r.writeInteger(QStringLiteral("Language"), cmbLanguage->currentIndex());
    r.writeString(QStringLiteral("LastUser"), vards);
    r.writeInteger(QStringLiteral("LastDBIndex"), cmbDatuBaze->currentIndex());

    d.BrevnikDatuBaze.clear();
    if (r.openKey(atslega("Brevnik"), false)) d.BrevnikDatuBaze = r.readString(QStringLiteral("Katalogs"));
    if (d.BrevnikDatuBaze.isEmpty()) {
        // the dictionary kept inside the firm's database, else a dictionary database beside it
        const QString cels = DatuBazuCeli.value(cmbDatuBaze->currentIndex());
        bool iekseja = false;
        try {
            iekseja = schema::hasDictionary(*d.ZOVADE_DB);
        } catch (const core::Error&) {
        }
        d.BrevnikDatuBaze = iekseja ? cels : vardnicasCels(cels);
    }

    IrPieteicies = true;
    SesijasISN = 0;
    try {
        const QString koment = QString(20, QLatin1Char('1')) + LokalaIPAdrese() + QLatin1Char('|') +
                               windowsLietotajs() + QString(20, QLatin1Char('1'));
        db::SaveScope save(*d.ZOVADE_DB);
        const int sesija =
            int(db::insertReturning(*d.ZOVADE_DB,
                                    QStringLiteral("INSERT INTO O_LOGON (IEVKODS, START_TIME, KOMENT) "
                                                   "VALUES (:IEVKODS, :START_TIME, :KOMENT)"),
                                    {{"IEVKODS", KodetTekstu3(vards.left(8))},
                                     {"START_TIME", core::now()},
                                     {"KOMENT", KodetTekstu3(koment)}}));
        save.commit();
        SesijasISN = sesija;
    } catch (const core::Error&) {
        // a session row that cannot be written does not stop the login
    }
    // the secrets an older version stored in the clear are protected by the first workstation that
    // signs in with the installation's key; without it (or with another's) they wait for one that has it
    try {
        AizsargatKlajasSlepenas(*d.ZOVADE_DB);
    } catch (const core::Error&) {
    }
    // a whole-firm job whose workstation died half-way leaves the firm as its units left it: the clerk
    // hears of it before working from that stock
    QStringList nepabeigti;
    try {
        // a reduction whose workstation died holds every write of what it rewrites: told first; the
        // way back to a job's archive copy is the administrator's
        nepabeigti = PieteiksanasZinas(*d.ZOVADE_DB, IrAdministrators(Lietotajs{.LietotajaVards = vards}));
    } catch (const core::Error&) {
        // a hint of the login's, never a reason to stop it
    }
    if (!nepabeigti.isEmpty())
        ui::msg().show(nepabeigti.join(QLatin1Char('\n')), QStringLiteral("Zovade"), ui::Icon::Warning);
    accept();
}

void TEnterPasword::btAtliktClick() {
    reject();
}

void TEnterPasword::FormShow() {
    IrPieteicies = false;
    if (StartForm && !StartForm->CmdLietotajs.isEmpty()) {
        m_noKomandrindas = true;
        // after the dialog's own loop has started, so that closing it ends that loop;
        // the dialog closes by itself whether the login succeeded or not
        QTimer::singleShot(0, this, [this] {
            btOKClick();
            m_noKomandrindas = false;
            m_komandrindaAtteikta = !IrPieteicies;
            if (isVisible()) done(IrPieteicies ? Accepted : Rejected);
        });
    }
}

void TEnterPasword::showEvent(QShowEvent* e) {
    ui::Form::showEvent(e);
    FormShow();
}

// just below the splash window, centred on it (the splash stands in the middle of the screen); without
// a splash in the middle of its screen; never off that screen. The size is the laid-out one, since a
// width read before the layout set it put the dialog right of the middle.
void TEnterPasword::activated() {
    if (layout()) layout()->activate();
    const QSize izmers = frameGeometry().size();
    const bool virs = StartForm && StartForm->isVisible();
    const QScreen* ekrans = virs ? StartForm->screen() : screen();
    if (!ekrans) ekrans = QGuiApplication::primaryScreen();
    const QRect laukums = ekrans ? ekrans->availableGeometry() : QRect();
    QRect r(QPoint(), izmers);
    if (virs) {
        const QRect s = StartForm->frameGeometry();
        r.moveTopLeft(QPoint(s.left() + s.width() / 2 - izmers.width() / 2, s.top() + s.height()));
    } else if (laukums.isValid()) {
        r.moveCenter(laukums.center());
    } else {
        return;
    }
    move(ui::fitIntoScreen(r, laukums).topLeft());
}

void TEnterPasword::FormClose() {
    reg::RegKey r;
    r.openKey(atslega("Password"), true);
    r.writeInteger(QStringLiteral("LastDBIndex"), cmbDatuBaze->currentIndex());
}

void TEnterPasword::done(int r) {
    // a refused command-line login closes the dialog itself and is a failure
    Aizverts = r == Rejected && !IrPieteicies && !m_komandrindaAtteikta;
    FormClose();
    ui::Form::done(r);
}
