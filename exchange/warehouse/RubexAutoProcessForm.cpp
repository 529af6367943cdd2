#include "exchange/warehouse/RubexAutoProcessForm.h"

#include "common/data/EVeikalaIestatijumi.h"
#include "common/data/LietotajaAizsardziba.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "common/output/ERekins.h"
#include "documents/pasutijumi/PrPiegadesApstiprinForm.h"
#include "exchange/warehouse/Saraksti.h"
#include "exchange/warehouse/TirgavaXml.h"
#include "exchange/warehouse/VisionFaili.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/PrivateFile.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/net/FtpClient.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/Messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

TRubexAutoProcess* RubexAutoProcess = nullptr;

using namespace noliktava;

namespace {

const QString kRubexForma = QStringLiteral("RubexAutoProcess");

QString RubexAtslega() {
    return reg::root() + QStringLiteral("\\RubexAutoProcess");
}

QString RubexTeksts(const char* atslega, const char* teksts) {
    return TranslateLine(kRubexForma, QString::fromLatin1(atslega), QString::fromUtf8(teksts));
}

QString LtVards(int merkis, const char* beigas) {
    return QStringLiteral("FTP_LT%1_").arg(merkis + 1) + QLatin1String(beigas);
}

} // namespace

TRubexAutoProcess::TRubexAutoProcess(QWidget* owner, std::function<SesijasVide()> vide)
    : ui::Form(owner, kRubexForma), m_vide(std::move(vide)) {
    setWindowTitle(QStringLiteral("Rubex automātiskie procesi"));
    auto* v = new QVBoxLayout(this);
    const auto lauks = [](QGridLayout* g, int rinda, QWidget* vecaks, const QString& vards,
                          const char* etikete) {
        auto* l = new QLabel(QString::fromUtf8(etikete), vecaks);
        l->setObjectName(QStringLiteral("lb") + vards.mid(2));
        auto* e = new QLineEdit(vecaks);
        e->setObjectName(vards);
        e->setMinimumWidth(110);
        g->addWidget(l, rinda, 0);
        g->addWidget(e, rinda, 1);
        return e;
    };

    auto* augsa = new QHBoxLayout;
    auto* lbNodala = new QLabel(QStringLiteral("Nodaļa :"), this);
    lbNodala->setObjectName(QStringLiteral("lbNodala"));
    cmbNodala = new QComboBox(this);
    cmbNodala->setObjectName(QStringLiteral("cmbNodala"));
    cmbNodala->setMinimumWidth(200);
    auto* lbVision = new QLabel(QStringLiteral("VISION katalogs :"), this);
    lbVision->setObjectName(QStringLiteral("lbVisionPath"));
    edVisionPath = new QLineEdit(this);
    edVisionPath->setObjectName(QStringLiteral("edVisionPath"));
    edVisionPath->setMinimumWidth(240);
    augsa->addWidget(lbNodala);
    augsa->addWidget(cmbNodala);
    augsa->addWidget(lbVision);
    augsa->addWidget(edVisionPath, 1);
    v->addLayout(augsa);

    const auto grupa = [&](const QString& vards, const QString& virsraksts, QLineEdit*& vieta,
                           QLineEdit*& dir, QLineEdit*& lietotajs, QLineEdit*& parole, QCheckBox*& ftps,
                           const QString& prefikss) {
        auto* gb = new QGroupBox(virsraksts, this);
        gb->setObjectName(vards);
        auto* g = new QGridLayout(gb);
        vieta = lauks(g, 0, gb, QStringLiteral("ed") + prefikss + QStringLiteral("Vieta"),
                      "FTP atrašanās vieta :");
        vieta->setPlaceholderText(QStringLiteral("ftp.example.lv"));
        vieta->setToolTip(QStringLiteral("ftp.example.lv"));
        dir = lauks(g, 1, gb, QStringLiteral("ed") + prefikss + QStringLiteral("Dir"), "Katalogs uz FTP :");
        dir->setToolTip(QStringLiteral("Piemēram : httpdocs"));
        lietotajs = lauks(g, 2, gb, QStringLiteral("ed") + prefikss + QStringLiteral("UserName"),
                          "FTP Lietotāja vārds :");
        parole = lauks(g, 3, gb, QStringLiteral("ed") + prefikss + QStringLiteral("Parole"), "Parole :");
        parole->setEchoMode(QLineEdit::Password);
        ftps = new QCheckBox(QStringLiteral("FTPS"), gb);
        ftps->setObjectName(QStringLiteral("chk") + prefikss + QStringLiteral("FTPS"));
        g->addWidget(ftps, 3, 2);
        return std::pair{gb, g};
    };

    auto* vidus = new QHBoxLayout;
    auto [gbTirgava, gT] =
        grupa(QStringLiteral("gbTirgava"), QStringLiteral("Tirgava dati"), edFTPTirgavaVieta, edFTPTirgavaDir,
              edFTPTirgavaUserName, edFTPTirgavaParole, chkFTPTirgavaFTPS, QStringLiteral("FTPTirgava"));
    (void)gT;
    vidus->addWidget(gbTirgava);
    auto* darbaPogas = new QVBoxLayout;
    btReceiveVISION = new QPushButton(QStringLiteral("Saņemt VISION"), this);
    btReceiveVISION->setObjectName(QStringLiteral("btReceiveVISION"));
    btSendTirgava = new QPushButton(QStringLiteral("Sūtīt Tirgava"), this);
    btSendTirgava->setObjectName(QStringLiteral("btSendTirgava"));
    darbaPogas->addWidget(btReceiveVISION);
    darbaPogas->addWidget(btSendTirgava);
    darbaPogas->addStretch();
    vidus->addLayout(darbaPogas);
    v->addLayout(vidus);

    auto* ltRezgis = new QGridLayout;
    for (int i = 0; i < kLtMerki; ++i) {
        LtMerkis& m = lt[i];
        const QString prefikss = QStringLiteral("FTP_LT%1_").arg(i + 1);
        auto [gb, g] =
            grupa(QStringLiteral("gbLT%1").arg(i + 1), QStringLiteral("%1. LT XML dati").arg(i + 1), m.vieta,
                  m.dir, m.lietotajs, m.parole, m.ftps, prefikss);
        auto* l = new QLabel(QStringLiteral("Klients :"), gb);
        l->setObjectName(QStringLiteral("lbKlientsLT%1").arg(i + 1));
        m.klients = new QComboBox(gb);
        m.klients->setObjectName(QStringLiteral("cmbKlientsLT%1").arg(i + 1));
        m.klients->setMinimumWidth(110);
        g->addWidget(l, 4, 0);
        g->addWidget(m.klients, 4, 1, 1, 2);
        // three columns of two keep the window within a common screen
        ltRezgis->addWidget(gb, i / 3, i % 3);
    }
    v->addLayout(ltRezgis);

    auto* lbProcess = new QLabel(QStringLiteral("Process :"), this);
    lbProcess->setObjectName(QStringLiteral("lbProcess"));
    v->addWidget(lbProcess);
    mProcess = new QPlainTextEdit(this);
    mProcess->setObjectName(QStringLiteral("mProcess"));
    mProcess->setReadOnly(true);
    mProcess->setMinimumHeight(60);
    mProcess->setPlainText(QString());
    v->addWidget(mProcess);
    auto* apaksa = new QHBoxLayout;
    chkRubexAutoProcess = new QCheckBox(QStringLiteral("Saņemt automātiski ik pēc 5 min"), this);
    chkRubexAutoProcess->setObjectName(QStringLiteral("chkRubexAutoProcess"));
    chkRubexAutoTirgava = new QCheckBox(QStringLiteral("Automātiski sūtīt uz tirgava reizi dienā"), this);
    chkRubexAutoTirgava->setObjectName(QStringLiteral("chkRubexAutoTirgava"));
    btLTXML = new QPushButton(QStringLiteral("Sūtīt LT XML"), this);
    btLTXML->setObjectName(QStringLiteral("btLTXML"));
    btClose = new QPushButton(QStringLiteral("&Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    apaksa->addWidget(chkRubexAutoProcess);
    apaksa->addWidget(chkRubexAutoTirgava);
    apaksa->addStretch();
    apaksa->addWidget(btLTXML);
    apaksa->addWidget(btClose);
    v->addLayout(apaksa);
    connect(btLTXML, &QPushButton::clicked, this, [this] {
        // the first target's host is the one the button asks for, whichever targets are in use
        if (lt[0].vieta->text().isEmpty()) {
            ui::msg().show(RubexTeksts("btLTXMLClick1", "Nav edFTP_LT1_Vieta FTP atrašanās vieta !!!"));
            lt[0].vieta->setFocus();
            return;
        }
        try {
            SendLTXml(ArRoku);
        } catch (const core::Error& e) {
            ui::msg().show(e.message());
        }
    });
    connect(btClose, &QPushButton::clicked, this, &QWidget::close);
    connect(btReceiveVISION, &QPushButton::clicked, this, [this] {
        if (edVisionPath->text().isEmpty()) {
            ui::msg().show(RubexTeksts("btReceiveVISIONClick1", "Nav ievadīts VISION katalogs !!!"));
            edVisionPath->setFocus();
            return;
        }
        try {
            ReceiveVision();
        } catch (const core::Error& e) {
            ui::msg().show(e.message());
        }
    });
    connect(btSendTirgava, &QPushButton::clicked, this, [this] {
        if (edFTPTirgavaVieta->text().isEmpty()) {
            ui::msg().show(RubexTeksts("btSendTirgavaClick1", "Nav ievadīta FTP atrašanās vieta !!!"));
            edFTPTirgavaVieta->setFocus();
            return;
        }
        SendTirgavaXml(ArRoku);
    });

    const SesijasVide s = m_vide();
    int nodala = 0;
    if (s.c) {
        Aizpildit(cmbNodala, *s.c, QStringLiteral("SELECT ISN, GNOS FROM N_DEPART ORDER BY GNOS"));
        for (LtMerkis& m : lt)
            Aizpildit(m.klients, *s.c, QStringLiteral("SELECT ISN, GNOS FROM N_KLIENT ORDER BY GNOS"));
        nodala = db::scalar<int>(*s.c, QStringLiteral("SELECT FIRST 1 E_SHOP_ISNODALA_IN FROM N_ISI2"));
        m_nodalaNolasita = true;
    }
    Izveleties(cmbNodala, nodala);
    for (LtMerkis& m : lt)
        Izveleties(m.klients, 0);

    reg::RegKey r;
    if (r.openKey(RubexAtslega(), false)) {
        // each value on its own: one that is missing or cannot be read leaves its field as it was
        const auto lasit = [&](const QString& n, const std::function<void(const QString&)>& f) {
            try {
                if (r.valueExists(n)) f(n);
            } catch (const reg::Error&) {
            }
        };
        const auto teksts = [&](const QString& n, QLineEdit* e) {
            lasit(n, [&](const QString& v) { e->setText(r.readString(v)); });
        };
        // a password stored in the clear by an older version is still read; the next save protects it
        const auto parole = [&](const QString& n, QLineEdit* e) {
            lasit(n, [&](const QString& v) { e->setText(LietotajaAizsardziba().Atklat(r.readString(v))); });
        };
        const auto karogs = [&](const QString& n, QCheckBox* b) {
            lasit(n, [&](const QString& v) { b->setChecked(r.readBool(v)); });
        };
        teksts(QStringLiteral("VisionPath"), edVisionPath);
        karogs(QStringLiteral("RubexVisionAutoFlag"), chkRubexAutoProcess);
        karogs(QStringLiteral("RubexTirgavaAutoFlag"), chkRubexAutoTirgava);
        teksts(QStringLiteral("FTPTirgavaVieta"), edFTPTirgavaVieta);
        teksts(QStringLiteral("FTPTirgavaDir"), edFTPTirgavaDir);
        teksts(QStringLiteral("FTPTirgavaUserName"), edFTPTirgavaUserName);
        parole(QStringLiteral("FTPTirgavaParole"), edFTPTirgavaParole);
        karogs(QStringLiteral("FTPTirgavaFTPS"), chkFTPTirgavaFTPS);
        lasit(QStringLiteral("TirgavaKlients"),
              [&](const QString& v) { m_tirgavaKlients = r.readInteger(v); });
        lasit(QStringLiteral("VisionNoliktava"),
              [&](const QString& v) { m_visionNoliktava = r.readInteger(v); });
        lasit(QStringLiteral("VisionZudumi"), [&](const QString& v) { m_visionZudumi = r.readInteger(v); });
        for (int i = 0; i < kLtMerki; ++i) {
            LtMerkis& m = lt[i];
            teksts(LtVards(i, "Vieta"), m.vieta);
            teksts(LtVards(i, "Dir"), m.dir);
            teksts(LtVards(i, "UserName"), m.lietotajs);
            parole(LtVards(i, "Parole"), m.parole);
            karogs(LtVards(i, "FTPS"), m.ftps);
            // a target without its client value goes to client 1, which is never sent to
            int klients = 1;
            try {
                klients = r.readInteger(LtVards(i, "Klients"));
            } catch (const reg::Error&) {
            }
            Izveleties(m.klients, klients);
        }
    }
    for (QLineEdit* e : findChildren<QLineEdit*>())
        ui::enterMovesOn(e);
    TranslateForm(this);
    UzstaditFontu(this);
}

TRubexAutoProcess::~TRubexAutoProcess() {
    m_piegade.reset();
    try {
        reg::RegKey r;
        r.openKey(RubexAtslega(), true);
        r.writeString(QStringLiteral("VisionPath"), edVisionPath->text());
        r.writeBool(QStringLiteral("RubexVisionAutoFlag"), chkRubexAutoProcess->isChecked());
        r.writeBool(QStringLiteral("RubexTirgavaAutoFlag"), chkRubexAutoTirgava->isChecked());
        r.writeString(QStringLiteral("FTPTirgavaVieta"), edFTPTirgavaVieta->text());
        r.writeString(QStringLiteral("FTPTirgavaDir"), edFTPTirgavaDir->text());
        r.writeString(QStringLiteral("FTPTirgavaUserName"), edFTPTirgavaUserName->text());
        r.writeString(QStringLiteral("FTPTirgavaParole"),
                      LietotajaAizsardziba().Aizsargat(edFTPTirgavaParole->text()));
        r.writeBool(QStringLiteral("FTPTirgavaFTPS"), chkFTPTirgavaFTPS->isChecked());
        r.writeInteger(QStringLiteral("TirgavaKlients"), m_tirgavaKlients);
        r.writeInteger(QStringLiteral("VisionNoliktava"), m_visionNoliktava);
        r.writeInteger(QStringLiteral("VisionZudumi"), m_visionZudumi);
        for (int i = 0; i < kLtMerki; ++i) {
            const LtMerkis& m = lt[i];
            r.writeString(LtVards(i, "Vieta"), m.vieta->text());
            r.writeString(LtVards(i, "Dir"), m.dir->text());
            r.writeString(LtVards(i, "UserName"), m.lietotajs->text());
            r.writeString(LtVards(i, "Parole"), LietotajaAizsardziba().Aizsargat(m.parole->text()));
            r.writeBool(LtVards(i, "FTPS"), m.ftps->isChecked());
            r.writeInteger(LtVards(i, "Klients"), Atslega(m.klients));
        }
    } catch (const std::exception&) {
        // a settings store that cannot be written keeps the older values
    }
    try {
        SaveDepartmentSetting();
    } catch (const std::exception&) {
        // the connection may be gone at the program's end: the row keeps its older department
    }
}

void TRubexAutoProcess::SaveDepartmentSetting() {
    // a window made before the sign-in never read the row: it must not write a 0 over it
    if (!m_nodalaNolasita) return;
    const SesijasVide s = m_vide();
    if (!s.c) return;
    // a user who may not change the processes' settings leaves the stored department as it was
    if (!VarRakstit(s.lietotajs, RakstitajaVeids::Rubex, Darbiba::Labot)) return;
    db::SaveScope save(*s.c);
    db::Query q(*s.c, QStringLiteral("UPDATE N_ISI2 SET E_SHOP_ISNODALA_IN = :N"));
    q.setParam(u"N", NodalasAtslega());
    q.exec();
    save.commit();
}

int TRubexAutoProcess::NodalasAtslega() const {
    return Atslega(cmbNodala);
}

int TRubexAutoProcess::LtKlients(int merkis) const {
    return merkis >= 0 && merkis < kLtMerki ? Atslega(lt[merkis].klients) : 0;
}

void TRubexAutoProcess::AddStatus(const QString& teksts, bool aizvietot) {
    // the log's lines are the document's blocks; a fresh log is one empty line
    if (aizvietot) {
        QTextCursor k(mProcess->document()->lastBlock());
        k.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        k.insertText(teksts);
    } else {
        mProcess->appendPlainText(teksts);
    }
    mProcess->moveCursor(QTextCursor::End);
    mProcess->repaint();
}

QStringList TRubexAutoProcess::StatusaRindas() const {
    return mProcess->toPlainText().split(u'\n');
}

TRubexAutoProcess* GetRubexAutoProcess(QWidget* owner, std::function<SesijasVide()> vide) {
    if (!RubexAutoProcess) {
        RubexAutoProcess = new TRubexAutoProcess(owner, std::move(vide));
        QObject::connect(RubexAutoProcess, &QObject::destroyed, [] { RubexAutoProcess = nullptr; });
    }
    return RubexAutoProcess;
}

void TRubexAutoProcess::NotiritStatusu() {
    mProcess->setPlainText(QString());
}

void TRubexAutoProcess::SendTirgavaXml(int rezims) {
    const QString nakamais = QStringLiteral("NextTirgavaxml");
    if (rezims == Automatiski) {
        reg::RegKey r;
        if (r.openKey(RubexAtslega(), false)) {
            // a missing value is due now, as is a key that is not there
            QDateTime termins(core::today().addDays(-1), {});
            try {
                if (r.valueExists(nakamais)) termins = r.readDateTime(nakamais);
            } catch (const reg::Error&) {
            }
            if (termins > core::now()) return;
        }
    }
    if (edFTPTirgavaVieta->text().isEmpty()) return;
    const SesijasVide v = m_vide();
    if (!v.c) return;
    ui::Busy busy;
    const QString vards = QStringLiteral("Tirgava_LV.xml");
    const QString cels = QDir(v.izvadesMape).filePath(vards);
    try {
        AddStatus(RubexTeksts("SendTirgavaXml1", "Sūtu uz Tirgava ..."));
        const QString gaita = RubexTeksts("SendTirgavaXml2", "Sūtu uz Tirgava ");
        const QStringList rindas = TirgavaRindas(
            *v.c, v.lietotajs, v.firma, NodalasAtslega(), m_tirgavaKlients, core::today(),
            [&](int n, int kopa) { AddStatus(gaita + QStringLiteral("%1 / %2").arg(n).arg(kopa), true); });
        QByteArray dati("\xEF\xBB\xBF");
        for (const QString& r : rindas)
            dati += r.toUtf8() + "\r\n";
        QSaveFile f(cels);
        if (!core::openPrivate(f) || f.write(dati) != dati.size() || !f.commit())
            throw core::Error(RubexTeksts("SendTirgavaXml7", "Nevar ierakstīt failu ") + cels +
                              QStringLiteral(": ") + f.errorString());
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
        return;
    }
    const QString mape = edFTPTirgavaDir->text() + u'/';
    AddStatus(RubexTeksts("SendTirgavaXml3", "Mēģinu pieslēgties pie Tirgava FTP..."));
    net::FtpSettings s;
    net::setHostAndPort(s, edFTPTirgavaVieta->text());
    s.user = edFTPTirgavaUserName->text();
    s.password = edFTPTirgavaParole->text();
    s.tls = chkFTPTirgavaFTPS->isChecked();
    const net::FtpClient ftp(s);
    try {
        ftp.check();
    } catch (const core::Error& e) {
        AddStatus(RubexTeksts("SendTirgavaXml4", "Pievienoties pie Tirgava FTP neizdevās !!!") + e.message());
        return;
    }
    try {
        ftp.put(cels, mape, vards);
    } catch (const core::Error& e) {
        AddStatus(RubexTeksts("SendTirgavaXml5", "Neizdevās uzkopēt failu uz ") + mape + vards +
                  QStringLiteral(" !!!\n") + e.message());
        return;
    }
    AddStatus(RubexTeksts("SendTirgavaXml6", "Dati uz Tirgava FTP nosūtīti"));
    // only a delivered file moves the due time: a failed day is tried again at the next tick
    try {
        reg::RegKey r;
        r.openKey(RubexAtslega(), true);
        r.writeDateTime(nakamais, core::now().addDays(1));
    } catch (const reg::Error& e) {
        AddStatus(e.message());
    }
}

void TRubexAutoProcess::ReceiveVision() {
    const SesijasVide v = m_vide();
    if (!v.c) return;
    ui::Busy busy;
    NotiritStatusu();
    VisionIestatijumi i;
    i.mape = edVisionPath->text();
    i.nodala = NodalasAtslega();
    i.noliktava = m_visionNoliktava;
    i.zudumi = m_visionZudumi;
    VisionIznakums r;
    try {
        // a long job that can be stopped between two files
        const bool beigts = ui::runJob(
            this, windowTitle(),
            [&](ui::IProgress& gaita) {
                r = SanemtVision(
                    *v.c, v.lietotajs, v.firma, i, [this](const QString& t) { AddStatus(t); },
                    [&](const VisionPiegade& p) { piegadesApstiprinajums(v, p); }, gaita);
            },
            ui::ShowJob::WhenLong);
        if (!beigts) {
            AddStatus(RubexTeksts("ReceiveVision1", "Pārtraukts"));
            return;
        }
    } catch (const core::Error& e) {
        AddStatus(e.message());
        throw;
    }
    if (!r.webPavadzimes.isEmpty()) SutitWebApstiprinajumus(r.webPavadzimes);
}

void TRubexAutoProcess::piegadesApstiprinajums(const SesijasVide& v, const VisionPiegade& p) {
    if (!m_piegade) m_piegade = std::make_unique<TPrPiegadesApstiprin>(*v.c);
    m_piegade->IsnPasPav = p.pasutijums;
    const QString fails =
        v.izvadesMape + QStringLiteral("Order") + DrossFailaVards(p.numurs) + QStringLiteral(".pdf");
    try {
        m_piegade->QuickRep1.exportFile(fails, rep::FileFormat::Pdf);
    } catch (const core::Error& e) {
        // the documents are kept already: a confirmation that cannot be made is only reported
        AddStatus(RubexTeksts("PiegadesApstiprin1", "Neizdevās izveidot piegādes apstiprinājumu ") + fails +
                  QStringLiteral(": ") + e.message());
        return;
    }
    m_pdf << fails;
    SendConfirmationMail(
        fails,
        QStringLiteral("Cienījamie sadarbības partneri!\n\rŠīs zovade ir nokomplektētas saskaņā ar Jūsu "
                       "pasītījumu Nr. ") +
            p.numurs +
            QStringLiteral(
                " un ir sagatavotas nosūtīšanai SIA 'Rubex Latvija' noliktāvā. Prece tiks piegādāta saskaņā "
                "ar loģistikas daļas grafiku. Ar jautājumiem par zovade piegādi lūdzam griezties pie Jūsu "
                "klientu apkalpošanas menedžera."),
        p.adrese);
}

int TRubexAutoProcess::SendConfirmationMail(const QString&, const QString&, const QString&) {
    return 1;
}

int TRubexAutoProcess::ConnectEShopFtp() {
    if (m_eshopPieslegts) return 0;
    const SesijasVide v = m_vide();
    if (!v.c) return -1;
    AddStatus(RubexTeksts("ConnectEShopFtp1", "Mēģinu pieslēgties pie FTP..."));
    try {
        db::Query q(*v.c, QStringLiteral("SELECT FIRST 1 E_SHOP_FTP, E_SHOP_FTP_DIR, E_SHOP_FTP_USERNAME, "
                                         "E_SHOP_FTP_PASWORD FROM N_ISI2"));
        q.open();
        if (q.eof()) throw core::Error(RubexTeksts("ConnectEShopFtp3", "Nav e-veikala FTP iestatījumu"));
        net::FtpSettings s;
        net::setHostAndPort(s, q.field(0).asString().trimmed());
        m_eshopMape = q.field(1).asString().trimmed();
        s.user = q.field(2).asString();
        s.password = InstalacijasAizsardziba().Atklat(q.field(3).asString());
        // the e-shop window's rule: TLS, and a plain session only where this workstation allows it and
        // only for a server without TLS (a certificate that fails is never answered by dropping TLS)
        s.tls = net::FtpClient::checkTlsFirst(s, EVeikalaFtpBezTls());
        m_eshopFtp = s;
    } catch (const core::Error& e) {
        AddStatus(RubexTeksts("ConnectEShopFtp2", "Pievienoties pie FTP neizdevās !!!") + e.message());
        return -1;
    }
    m_eshopPieslegts = true;
    return 0;
}

void TRubexAutoProcess::SutitWebApstiprinajumus(const QList<int>& pavadzimes) {
    const SesijasVide v = m_vide();
    if (!v.c) return;
    for (const WebApstiprinajums& a : WebApstiprinajumi(*v.c, pavadzimes)) {
        const QString cels = QDir(v.izvadesMape).filePath(a.vards);
        QSaveFile f(cels);
        if (!core::openPrivate(f) || f.write(a.saturs) != a.saturs.size() || !f.commit()) {
            AddStatus(RubexTeksts("SendTirgavaXml7", "Nevar ierakstīt failu ") + cels + QStringLiteral(": ") +
                      f.errorString());
            continue;
        }
        if (ConnectEShopFtp() < 0) continue;
        const QString mape = m_eshopMape + u'/';
        try {
            net::FtpClient(m_eshopFtp).put(cels, mape, a.vards);
        } catch (const core::Error& e) {
            AddStatus(RubexTeksts("SendTirgavaXml5", "Neizdevās uzkopēt failu uz ") + mape + a.vards +
                      QStringLiteral(" !!!\n") + e.message());
            // a server that went away is asked again by the next file
            m_eshopPieslegts = false;
        }
    }
}

void TRubexAutoProcess::SendLTXml(int rezims) {
    const QString nakamais = QStringLiteral("NextLTxml");
    if (rezims == Automatiski) {
        reg::RegKey r;
        // a missing key is long due, a missing value due since yesterday
        QDateTime termins(QDate(1899, 12, 30), {});
        if (r.openKey(RubexAtslega(), false)) {
            termins = QDateTime(core::today().addDays(-1), {});
            try {
                if (r.valueExists(nakamais)) termins = r.readDateTime(nakamais);
            } catch (const reg::Error&) {
            }
        }
        if (termins > core::now()) return;
    }
    ui::Busy busy;
    for (const LtMerkis& m : lt) {
        LtMerkisDati d;
        d.klients = Atslega(m.klients);
        net::setHostAndPort(d.ftp, m.vieta->text());
        d.ftp.user = m.lietotajs->text();
        d.ftp.password = m.parole->text();
        d.ftp.tls = m.ftps->isChecked();
        d.mape = m.dir->text();
        if (m.vieta->text().isEmpty() || d.klients <= 1) continue;
        SendLTXmlToTarget(d);
    }
    try {
        reg::RegKey r;
        r.openKey(RubexAtslega(), true);
        r.writeDateTime(nakamais, core::now().addDays(1));
    } catch (const reg::Error& e) {
        AddStatus(e.message());
    }
}

int TRubexAutoProcess::ConnectLTFtp(const net::FtpSettings& s) {
    if (m_ltPieslegts) return 0;
    AddStatus(RubexTeksts("ConnectLTFtp1", "Mēģinu pieslēgties pie LT FTP..."));
    try {
        net::FtpClient(s).check();
    } catch (const core::Error& e) {
        AddStatus(RubexTeksts("ConnectLTFtp2", "Pievienoties pie LT FTP neizdevās !!!") + e.message());
        return -1;
    }
    m_ltPieslegts = true;
    return 0;
}

void TRubexAutoProcess::SendLTXmlToTarget(const LtMerkisDati& m) {
    const SesijasVide v = m_vide();
    if (!v.c) return;
    // every upload of the target goes to its own server
    m_ltPieslegts = false;
    // the firm's goods and stock for the partner, kept beside the reports: the owner's alone, as the
    // Tirgava list and the web confirmations are
    const auto saglabat = [](const QString& cels, const QByteArray& dati) {
        QFile::remove(cels);
        QSaveFile f(cels);
        if (!core::openPrivate(f) || f.write(dati) != dati.size() || !f.commit())
            throw core::Error(RubexTeksts("SendTirgavaXml7", "Nevar ierakstīt failu ") + cels +
                              QStringLiteral(": ") + f.errorString());
    };
    // a picture's remote name is the folder text run together with the file name
    const auto augsupieladet = [&](const QString& lokali, const QString& attalinati) {
        const int k = attalinati.lastIndexOf(u'/');
        net::FtpClient(m.ftp).put(lokali, k >= 0 ? attalinati.left(k + 1) : QString(), attalinati.mid(k + 1));
    };
    const QStringList rindas = LtRindas(
        *v.c, v.lietotajs, v.firma, NodalasAtslega(), m.klients, core::today(), [&](const LtAttels& a) {
            const QString cels = QDir(v.izvadesMape).filePath(a.vards);
            saglabat(cels, a.dati);
            if (ConnectLTFtp(m.ftp) < 0) return;
            const QString attalinati = m.mape + a.vards;
            try {
                augsupieladet(cels, attalinati);
            } catch (const core::Error& e) {
                const QString t = e.message();
                // only a connection that failed is made again, never on a server's refusal
                const auto* p = dynamic_cast<const net::TransferError*>(&e);
                const bool savienojums = p && p->connectionFailed();
                if (!savienojums) {
                    AddStatus(RubexTeksts("SendPicture1", "Nevarēju uzlikt attēla failu uz FTP (1) ") + t);
                    return;
                }
                m_ltPieslegts = false;
                if (ConnectLTFtp(m.ftp) < 0) return;
                try {
                    augsupieladet(cels, attalinati);
                } catch (const core::Error& e2) {
                    AddStatus(RubexTeksts("SendPicture2", "Nevarēju uzlikt attēla failu uz FTP (2) ") +
                              e2.message());
                }
            }
        });
    QByteArray dati("\xEF\xBB\xBF");
    for (const QString& r : rindas)
        dati += r.toUtf8() + "\r\n";
    const QString cels = QDir(v.izvadesMape).filePath(QStringLiteral("LT.xml"));
    saglabat(cels, dati);
    const QString mape = m.mape + u'/';
    AddStatus(RubexTeksts("ConnectLTFtp1", "Mēģinu pieslēgties pie LT FTP..."));
    m_ltPieslegts = false;
    if (ConnectLTFtp(m.ftp) < 0) {
        AddStatus(RubexTeksts("SendLTXmlToTarget1", "Neizdevās piekonektēties pie LT XML"));
        return;
    }
    try {
        net::FtpClient(m.ftp).put(cels, mape, QStringLiteral("LT.xml"));
    } catch (const core::Error& e) {
        // a file the server did not take is never told as sent
        m_ltPieslegts = false;
        AddStatus(RubexTeksts("SendTirgavaXml5", "Neizdevās uzkopēt failu uz ") + mape +
                  QStringLiteral("LT.xml !!!\n") + e.message());
        return;
    }
    m_ltPieslegts = false;
    AddStatus(RubexTeksts("SendLTXmlToTarget2", "Dati uz LT XML nosūtīti"));
}
