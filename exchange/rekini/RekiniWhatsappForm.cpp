#include "exchange/rekini/RekiniWhatsappForm.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "exchange/rekini/RekinuSutisanaDati.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>

TRekiniWhatsapp* RekiniWhatsapp = nullptr;

namespace {

// The choices are set by the show step, after the window translated itself.
QString zinuVienums(const char* key, const char* latviski) {
    return TranslateLine(QStringLiteral("RekiniWhatsapp"), QString::fromLatin1(key),
                         QString::fromUtf8(latviski));
}

} // namespace

TRekiniWhatsapp::TRekiniWhatsapp(QWidget* owner, SesijasVide vide)
    : TRekinuSutitajs(owner,
                      {QStringLiteral("RekiniWhatsapp"),
                       QStringLiteral("Rēķini PDF formātā uz klienta Whatsapp"),
                       QStringLiteral("Rēķina forma"), QStringLiteral("Brīvais telefons :"),
                       QStringLiteral("edFreeMobTel"), QStringLiteral("Paskaidrojošais teksts pirms rēķina")},
                      std::move(vide)),
      edFreeMobTel(brivaisLauks()) {
    connect(btSutit, &QPushButton::clicked, this, [this] { btSutitClick(); });
    reg::RegKey w;
    if (w.openKey(reg::root() + QStringLiteral("\\Whatsapp"), false) &&
        w.valueExists(QStringLiteral("Laiks")))
        Laiks = qMax(1, w.readInteger(QStringLiteral("Laiks")));
    TranslateForm(this);
    UzstaditFontu(this);
}

TRekiniWhatsapp::~TRekiniWhatsapp() {
    saglabatIestatijumus(rdRekinaForma->itemIndex());
}

void TRekiniWhatsapp::FormShow() {
    chkSaraksts->clear();
    const int izvele = rdRekinaForma->items().isEmpty() ? m_atcereta : rdRekinaForma->itemIndex();
    rdRekinaForma->setItems(
        {zinuVienums("rdRekinaForma1", "Pasūtījuma druka ar 1,3. un 4. artikulu bez summām"),
         zinuVienums("rdRekinaForma2", "Rēķins ar 'elektroniskā dokumenta paziņojumu'")});
    rdRekinaForma->setItemIndex(izvele < 0 ? -1 : qMin(izvele, 1));
    lbSablonaFails->clear();
    for (const QString& t : LasitTelefonus(*m_vide.c, DokumentaIsn))
        pievienotAdresi(t);
    StatusBar1->clearMessage();
    atjaunotSutit();
}

QString TRekiniWhatsapp::btSutitClick() {
    if (const QString t = atteikums(); !t.isEmpty()) return t;
    db::Query q(*m_vide.c, QStringLiteral("SELECT NR_PAVADZ FROM O_PASPAV WHERE ISN = :ISN"),
                &m_vide.c->shared());
    q.setParam(u"ISN", DokumentaIsn);
    q.open();
    const QString pdf = m_vide.SutamoFailuMape() +
                        RekinaFailaVards(q.eof() ? QString() : q.field(0).asString(), QStringLiteral(".pdf"));
    QFile::remove(pdf);
    try {
        RenderetRekinu(*m_vide.c, m_vide.lietotajs, m_vide.firma, DokPasutijums, rdRekinaForma->itemIndex(),
                       DokumentaIsn, pdf, {}, PasutijumuKartiba);
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
        return e.message();
    }
    pievienotBrivo();
    const QStringList komanda = ZinuKomanda();
    const QString memo = memBrivaisTeksts->toPlainText();
    const QStringList numuri = atzimetas();
    const bool bija = !numuri.isEmpty();
    int iznakums = 0;
    for (const QString& numurs : numuri) {
        raditSutisanu(numurs);
        iznakums = 0;
        // each value one argument, whatever it holds: no shell reads it
        if (!memo.isEmpty() &&
            !IzpilditKomandu(komanda + QStringList{QStringLiteral("send"), numurs, memo}, nullptr, Laiks))
            iznakums = -1;
        if (iznakums == 0)
            iznakums = IzpilditKomandu(komanda + QStringList{QStringLiteral("send-file"), numurs, pdf},
                                       nullptr, Laiks)
                           ? 1
                           : -1;
    }
    if (bija && iznakums == 1) AtzimetNosutitu(*m_vide.c, m_vide.lietotajs, DokPasutijums, DokumentaIsn);
    close();
    if (!bija) return QStringLiteral("Nav atzīmēts neviens numurs");
    return iznakums == 1 ? QString() : QStringLiteral("Rīks netika palaists");
}

TRekiniWhatsapp* GetRekiniWhatsapp(QWidget* owner, const SesijasVide& vide) {
    if (!RekiniWhatsapp) {
        RekiniWhatsapp = new TRekiniWhatsapp(owner, vide);
        QObject::connect(RekiniWhatsapp, &QObject::destroyed, [] { RekiniWhatsapp = nullptr; });
    }
    return RekiniWhatsapp;
}
