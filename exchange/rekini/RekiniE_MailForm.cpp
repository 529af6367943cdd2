#include "exchange/rekini/RekiniE_MailForm.h"
#include "common/data/Epasts.h"
#include "common/data/Valodas.h"
#include "common/epasts/RekinaSablons.h"
#include "common/epasts/SendEMail.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "common/output/ERekins.h"
#include "exchange/rekini/RekinuSutisanaDati.h"
#include "platform/core/Error.h"
#include "platform/ui/Busy.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

TRekiniE_Mail* RekiniE_Mail = nullptr;

namespace {

const int kERekins = 3;

// The choices are set by the show step, after the window translated itself.
QString epastaVienums(const char* key, const char* latviski) {
    return TranslateLine(QStringLiteral("RekiniE_Mail"), QString::fromLatin1(key),
                         QString::fromUtf8(latviski));
}

// The addresses a letter did not reach, as the orders' run tells them with the other documents'.
QString nenosutitasTeksts(const QStringList& adreses) {
    return TranslateLine(QStringLiteral("RekiniE_Mail"), QStringLiteral("NavNosutits1"),
                         QStringLiteral("Nav nosūtīts uz %1"), {adreses.join(QStringLiteral(", "))});
}

} // namespace

TRekiniE_Mail::TRekiniE_Mail(QWidget* owner, SesijasVide vide)
    : TRekinuSutitajs(owner,
                      {QStringLiteral("RekiniE_Mail"), QStringLiteral("Rēķini PDF formātā uz klienta e-mail"),
                       QStringLiteral("Rēķina forma ar saturu no faila RekinsSablons.txt (HTML)"),
                       QStringLiteral("Brīvais e-mail :"), QStringLiteral("edFreeMail"),
                       QStringLiteral("Brīvais teksts vēstules saturā")},
                      std::move(vide)),
      edFreeMail(brivaisLauks()) {
    chkAriXLS = new QCheckBox(QStringLiteral("Arī XLS failu"), this);
    chkAriXLS->setObjectName(QStringLiteral("chkAriXLS"));
    brivaRinda()->addWidget(chkAriXLS, 1, 0, 1, 2);
    rdRekinaForma->clicked = [this](int) { rdRekinaFormaClick(); };
    connect(btSutit, &QPushButton::clicked, this, [this] { btSutitClick(); });
    TranslateForm(this);
    UzstaditFontu(this);
}

TRekiniE_Mail::~TRekiniE_Mail() {
    // the e-invoice is a choice of one client, not a habit to keep
    const int izvele = rdRekinaForma->itemIndex();
    saglabatIestatijumus(DokumentaVeids == DokPavadzime && izvele == kERekins ? m_atcereta : izvele);
}

void TRekiniE_Mail::showEvent(QShowEvent* e) {
    ui::Form::showEvent(e);
    StatusBar1->clearMessage();
}

void TRekiniE_Mail::rdRekinaFormaClick() {
    // the layout file and the e-invoice have no spreadsheet copy
    const int i = rdRekinaForma->itemIndex();
    const bool bez = DokumentaVeids == DokPavadzime && (i == 2 || i == kERekins);
    if (bez) chkAriXLS->setChecked(false);
    chkAriXLS->setEnabled(!bez);
}

void TRekiniE_Mail::FormShow() {
    chkSaraksts->clear();
    const RekinaAdresati a = LasitAdresatus(*m_vide.c, DokumentaVeids, DokumentaIsn);
    // the current choice (at first the stored one); the e-invoice is never carried over by itself
    int izvele = rdRekinaForma->items().isEmpty() ? m_atcereta : rdRekinaForma->itemIndex();
    if (RekinaForma >= 0) izvele = RekinaForma;
    if (izvele == kERekins) izvele = m_atcereta == kERekins ? -1 : m_atcereta;
    if (DokumentaVeids == DokPavadzime) {
        rdRekinaForma->setItems({epastaVienums("rdRekinaForma1", "1. rēķins"),
                                 epastaVienums("rdRekinaForma2", "Rēķins ar PVN likmi"),
                                 epastaVienums("rdRekinaForma3", "Rēķins no šablona faila :"),
                                 epastaVienums("rdRekinaForma4", "PEPPOL E-rēķins XML")});
        lbSablonaFails->setText(m_sablonaFails);
        // the e-invoice is chosen for a client that takes it, and only for one
        if (a.ftpTips == 6) izvele = kERekins;
    } else {
        rdRekinaForma->setItems(
            {epastaVienums("rdRekinaForma5", "Pasūtījuma druka ar 1,3. un 4. artikulu bez summām"),
             epastaVienums("rdRekinaForma6", "Rēķins ar 'elektroniskā dokumenta paziņojumu'")});
        lbSablonaFails->clear();
    }
    rdRekinaForma->setItemIndex(izvele < 0 ? -1 : qMin(izvele, int(rdRekinaForma->items().size()) - 1));
    rdRekinaFormaClick();
    for (const QString& adrese : a.adreses)
        pievienotAdresi(adrese);
    atjaunotSutit();
}

QString TRekiniE_Mail::btSutitClick() {
    if (const QString t = atteikums(); !t.isEmpty()) return t;
    const QString sablons = RekinaSablonaCels();
    if (!QFile::exists(sablons)) {
        const QString t = TranslateLine(QStringLiteral("RekiniE_Mail"), QStringLiteral("btSutitClick1"),
                                        QStringLiteral("Nav atrodams fails %1 !!!"), {sablons});
        ui::msg().show(t);
        return t;
    }
    const RekinaAdresati a = LasitAdresatus(*m_vide.c, DokumentaVeids, DokumentaIsn);
    QString pielikums = m_vide.SutamoFailuMape() + RekinaFailaVards(a.numurs, QStringLiteral(".pdf"));
    // our spreadsheet copy is an Office Open workbook
    QString xlsx = chkAriXLS->isChecked() && chkAriXLS->isEnabled()
                       ? m_vide.SutamoFailuMape() + RekinaFailaVards(a.numurs, QStringLiteral(".xlsx"))
                       : QString();
    QFile::remove(pielikums);
    const int izvele = rdRekinaForma->itemIndex();
    try {
        if (DokumentaVeids == DokPavadzime && izvele == kERekins) {
            pielikums = ERekinsXML(*m_vide.c, m_vide.firma, m_vide.SutamoFailuMape(),
                                   QStringLiteral("O_PAVOUT"), DokumentaIsn);
            if (pielikums.isEmpty() || !QFile::exists(pielikums))
                return QStringLiteral("E-rēķins nav izveidots");
        } else if (DokumentaVeids == DokPavadzime && izvele == 2) {
            if (m_sablonaFails.isEmpty() || !QFile::exists(m_sablonaFails)) {
                const QString f =
                    ui::files().openFile(QStringLiteral("Kur novietots QR2 šablona fails ?"),
                                         QStringLiteral("QR2 faili (*.qr2 *.QR2)"), m_sablonaFails);
                if (!f.isEmpty()) m_sablonaFails = f;
                lbSablonaFails->setText(m_sablonaFails);
            }
            if (!QFile::exists(m_sablonaFails)) {
                const QString t =
                    TranslateLine(QStringLiteral("AkcijuImportsXLS"), QStringLiteral("btImportsClick4"),
                                  QStringLiteral("Norādītais fails nav atrasts !!!")) +
                    QLatin1Char(' ') + m_sablonaFails;
                ui::msg().show(t);
                return t;
            }
            // the designer program writes the PDF a little later: the letters wait for it below
            if (!DrukatNoSablona(*m_vide.c, m_vide.lietotajs, DokumentaIsn, m_sablonaFails, pielikums,
                                 PavadzimesKartiba))
                return QStringLiteral("Šablona rēķins nav izveidots");
        } else if (!RenderetRekinu(*m_vide.c, m_vide.lietotajs, m_vide.firma, DokumentaVeids, izvele,
                                   DokumentaIsn, pielikums, xlsx, PasutijumuKartiba)) {
            const QString t = TranslateLine(QStringLiteral("RekiniE_Mail"), QStringLiteral("btSutitClick3"),
                                            QStringLiteral("Nav izvēlēta rēķina forma !!!"));
            ui::msg().show(t);
            return t;
        }
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
        return e.message();
    }
    pievienotBrivo();
    IServisaEpasts& pasts = m_vide.pasts ? *m_vide.pasts : ServisaEpasts();
    const QString tema = QStringLiteral("Rēķins no ") + m_vide.firma.ISIORGNOS;
    // the letter names the file it carries
    const QString vestule = RekinaVestule(RekinaSablonaTeksts(), memBrivaisTeksts->toPlainText(),
                                          QFileInfo(pielikums).fileName());
    const QStringList adreses = atzimetas();
    const bool bija = !adreses.isEmpty();
    bool bezIestatijumiem = false;
    QStringList nenosutitas;
    // why each address failed, in the sender's words: told in the one closing message, not box by box
    QStringList iemesli;
    if (bija) ui::waitForFile(pielikums, 4000);
    for (int i = 0; i < adreses.size(); ++i) {
        raditSutisanu(adreses[i]);
        QString iemesls;
        const int rez = pasts.SendEMailKlusi(pielikums, vestule, adreses[i], xlsx, tema, iemesls);
        if (rez < 0) nenosutitas << adreses[i];
        if (rez < 0 && !iemesls.isEmpty()) iemesli << iemesls;
        // a mail setting left empty stops every letter: said once, the rest not tried
        if (const QString zina = EpastaIestatijumuZina(rez); !zina.isEmpty()) {
            if (isVisible())
                ui::msg().show(zina, QString(), ui::Icon::Warning);
            else
                iemesli << zina;
            bezIestatijumiem = true;
            nenosutitas << adreses.mid(i + 1);
            break;
        }
    }
    // the document counts as sent only when every address took the letter: one refused is a client who
    // may not have it
    if (bija && nenosutitas.isEmpty())
        AtzimetNosutitu(*m_vide.c, m_vide.lietotajs, DokumentaVeids, DokumentaIsn);
    if (bija && !nenosutitas.isEmpty() && !bezIestatijumiem && isVisible()) {
        // the window stays for another try, and the clerk learns who has the letter and who has not
        QStringList nosutitas = adreses;
        for (const QString& n : nenosutitas)
            nosutitas.removeAll(n);
        const QString kopa =
            nosutitas.isEmpty()
                ? TranslateLine(QStringLiteral("RekiniE_Mail"), QStringLiteral("btSutitClick5"),
                                QStringLiteral("Vēstule nav nosūtīta uz %1"),
                                {nenosutitas.join(QStringLiteral(", "))})
                : TranslateLine(
                      QStringLiteral("RekiniE_Mail"), QStringLiteral("btSutitClick4"),
                      QStringLiteral("Vēstule nosūtīta uz %1; nav nosūtīta uz %2"),
                      {nosutitas.join(QStringLiteral(", ")), nenosutitas.join(QStringLiteral(", "))});
        ui::msg().show(iemesli.isEmpty() ? kopa : kopa + QLatin1Char('\n') + iemesli.join(QLatin1Char('\n')),
                       QString(), ui::Icon::Warning);
    } else {
        // the window's reasons told here, once; without the window its caller tells them with the
        // other documents' in one message
        const bool logs = isVisible();
        if (!iemesli.isEmpty() && logs)
            ui::msg().show(iemesli.join(QLatin1Char('\n')), QString(), ui::Icon::Warning);
        close();
        if (!logs && !nenosutitas.isEmpty())
            return QStringList(QStringList{nenosutitasTeksts(nenosutitas)} + iemesli).join(QLatin1Char('\n'));
    }
    if (!bija) return QStringLiteral("Nav atzīmēta neviena adrese");
    // a letter that did not go out is never reported as sent
    return nenosutitas.isEmpty() ? QString() : nenosutitasTeksts(nenosutitas);
}

TRekiniE_Mail* GetRekiniE_Mail(QWidget* owner, const SesijasVide& vide) {
    if (!RekiniE_Mail) {
        RekiniE_Mail = new TRekiniE_Mail(owner, vide);
        QObject::connect(RekiniE_Mail, &QObject::destroyed, [] { RekiniE_Mail = nullptr; });
    }
    return RekiniE_Mail;
}

QStringList SutitRekinusEpasta(QWidget* owner, const SesijasVide& vide, int veids,
                               const std::vector<qint64>& dokumenti, bool eRekins,
                               const QString& pasutijumuKartiba, const QStringList& pavadzimesKartiba) {
    QStringList kludas;
    TRekiniE_Mail* w = GetRekiniE_Mail(owner, vide);
    w->DokumentaVeids = veids;
    w->PasutijumuKartiba = pasutijumuKartiba;
    w->PavadzimesKartiba = pavadzimesKartiba;
    w->RekinaForma = eRekins ? kERekins : -1;
    if (dokumenti.size() == 1) {
        w->DokumentaIsn = int(dokumenti.front());
        w->FormShow();
        w->showModal(owner);
    } else {
        // the sent mark is refused alike for every document: told once, before any is shown or sent
        try {
            PrasitAtzimetNosutitu(vide.lietotajs, veids);
        } catch (const core::Error& e) {
            ui::msg().show(e.message());
            w->RekinaForma = -1;
            return {e.message()};
        }
        // many documents: a long job that can be stopped between two documents, each one's letters sent
        // and its mark set whole
        const bool beigts = ui::runJob(
            owner, w->windowTitle(),
            [&](ui::IProgress& gaita) {
                gaita.setRange(int(dokumenti.size()));
                for (const qint64 d : dokumenti) {
                    gaita.tick();
                    w->DokumentaIsn = int(d);
                    w->FormShow();
                    const QString k = w->btSutitClick();
                    // named by the document's number, as the clerk finds it in the register
                    if (!k.isEmpty())
                        kludas << LasitAdresatus(*vide.c, veids, int(d)).numurs.trimmed() +
                                      QStringLiteral(": ") + k;
                }
            },
            ui::ShowJob::WhenLong);
        // without the window nothing else would tell the clerk which documents did not go out
        if (!kludas.isEmpty())
            ui::msg().show(TranslateLine(QStringLiteral("RekiniE_Mail"), QStringLiteral("Nenosutiti1"),
                                         QStringLiteral("Nav nosūtīti:")) +
                           QLatin1Char('\n') + kludas.join(QLatin1Char('\n')));
        if (!beigts)
            kludas << TranslateLine(QStringLiteral("RekiniE_Mail"), QStringLiteral("Partraukts"),
                                    QStringLiteral("Pārtraukts"));
    }
    w->RekinaForma = -1;
    return kludas;
}
