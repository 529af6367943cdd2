#include "exchange/rekini/RekiniWhatsappForm.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "exchange/rekini/RekinuSutisanaDati.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

TRekiniWhatsapp* RekiniWhatsapp = nullptr;

QString WhatsappAtslega() {
    return reg::root() + QStringLiteral("\\RekiniWhatsapp");
}

} // namespace

TRekiniWhatsapp::TRekiniWhatsapp(QWidget* owner, SesijasVide vide)
    : ui::Form(owner, QStringLiteral("RekiniWhatsapp")), m_vide(std::move(vide)) {
    setWindowTitle(QStringLiteral("Rēķini PDF formātā uz klienta Whatsapp"));
    auto* v = new QVBoxLayout(this);
    rdRekinaForma = new ui::RadioGroup(this, QStringLiteral("rdRekinaForma"), QStringLiteral("Rēķina forma"));
    v->addWidget(rdRekinaForma);
    lbSablonaFails = new QLabel(this);
    lbSablonaFails->setObjectName(QStringLiteral("lbSablonaFails"));
    v->addWidget(lbSablonaFails);
    chkSaraksts = new QListWidget(this);
    chkSaraksts->setObjectName(QStringLiteral("chkSaraksts"));
    v->addWidget(chkSaraksts);
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Brīvais telefons :"), this), 0, 0);
    edFreeMobTel = new QLineEdit(this);
    edFreeMobTel->setObjectName(QStringLiteral("edFreeMobTel"));
    g->addWidget(edFreeMobTel, 0, 1);
    v->addLayout(g);
    auto* teksts = new QGroupBox(QStringLiteral("Paskaidrojošais teksts pirms rēķina"), this);
    auto* tl = new QVBoxLayout(teksts);
    memBrivaisTeksts = new QPlainTextEdit(teksts);
    memBrivaisTeksts->setObjectName(QStringLiteral("memBrivaisTeksts"));
    tl->addWidget(memBrivaisTeksts);
    v->addWidget(teksts);
    auto* pogas = new QHBoxLayout;
    btSutit = new QPushButton(QStringLiteral("Sūtīt"), this);
    btSutit->setObjectName(QStringLiteral("btSutit"));
    btClose = new QPushButton(QStringLiteral("Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    pogas->addWidget(btSutit);
    pogas->addStretch();
    pogas->addWidget(btClose);
    v->addLayout(pogas);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    v->addWidget(StatusBar1);
    connect(btSutit, &QPushButton::clicked, this, [this] { btSutitClick(); });
    connect(btClose, &QPushButton::clicked, this, &QWidget::close);
    reg::RegKey r;
    if (r.openKey(WhatsappAtslega(), false)) {
        try {
            if (r.valueExists(QStringLiteral("RekinaForma")))
                m_atcereta = r.readInteger(QStringLiteral("RekinaForma"));
            if (r.valueExists(QStringLiteral("SablonaFails")))
                m_sablonaFails = r.readString(QStringLiteral("SablonaFails"));
        } catch (const reg::Error&) {
        }
    }
    reg::RegKey w;
    if (w.openKey(reg::root() + QStringLiteral("\\Whatsapp"), false) &&
        w.valueExists(QStringLiteral("Laiks")))
        Laiks = qMax(1, w.readInteger(QStringLiteral("Laiks")));
    ui::enterMovesOn(edFreeMobTel);
    TranslateForm(this);
    UzstaditFontu(this);
}

TRekiniWhatsapp::~TRekiniWhatsapp() {
    try {
        reg::RegKey r;
        r.openKey(WhatsappAtslega(), true);
        r.writeInteger(QStringLiteral("RekinaForma"), rdRekinaForma->itemIndex());
        r.writeString(QStringLiteral("SablonaFails"), m_sablonaFails);
    } catch (const std::exception&) {
    }
}

void TRekiniWhatsapp::FormShow() {
    chkSaraksts->clear();
    const int izvele = rdRekinaForma->items().isEmpty() ? m_atcereta : rdRekinaForma->itemIndex();
    rdRekinaForma->setItems({QStringLiteral("Pasūtījuma druka ar 1,3. un 4. artikulu bez summām"),
                             QStringLiteral("Rēķins ar 'elektroniskā dokumenta paziņojumu'")});
    rdRekinaForma->setItemIndex(izvele < 0 ? -1 : qMin(izvele, 1));
    lbSablonaFails->clear();
    for (const QString& t : LasitTelefonus(*m_vide.c, DokumentaIsn)) {
        auto* it = new QListWidgetItem(t, chkSaraksts);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Checked);
    }
    StatusBar1->clearMessage();
}

QString TRekiniWhatsapp::btSutitClick() {
    db::Query q(*m_vide.c, QStringLiteral("SELECT NR_PAVADZ FROM O_PASPAV WHERE ISN = :ISN"),
                &m_vide.c->shared());
    q.setParam(u"ISN", DokumentaIsn);
    q.open();
    const QString pdf = m_vide.izvadesMape +
                        RekinaFailaVards(q.eof() ? QString() : q.field(0).asString(), QStringLiteral(".pdf"));
    QFile::remove(pdf);
    try {
        RenderetRekinu(*m_vide.c, m_vide.lietotajs, m_vide.firma, DokPasutijums, rdRekinaForma->itemIndex(),
                       DokumentaIsn, pdf, {}, PasutijumuKartiba);
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
        return e.message();
    }
    QStringList saraksts;
    for (int i = 0; i < chkSaraksts->count(); ++i)
        saraksts << chkSaraksts->item(i)->text();
    if (PievienotJaNav(saraksts, edFreeMobTel->text().trimmed())) {
        auto* it = new QListWidgetItem(edFreeMobTel->text().trimmed(), chkSaraksts);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Checked);
    }
    const QStringList komanda = ZinuKomanda();
    const QString memo = memBrivaisTeksts->toPlainText();
    int iznakums = 0;
    bool bija = false;
    for (int i = 0; i < chkSaraksts->count(); ++i) {
        QListWidgetItem* it = chkSaraksts->item(i);
        if (it->checkState() != Qt::Checked || it->text().isEmpty()) continue;
        bija = true;
        StatusBar1->showMessage(QStringLiteral("Sūtu uz ") + it->text());
        repaint();
        iznakums = 0;
        // each value one argument, whatever it holds: no shell reads it
        if (!memo.isEmpty() &&
            !IzpilditKomandu(komanda + QStringList{QStringLiteral("send"), it->text(), memo}, nullptr, Laiks))
            iznakums = -1;
        if (iznakums == 0)
            iznakums = IzpilditKomandu(komanda + QStringList{QStringLiteral("send-file"), it->text(), pdf},
                                       nullptr, Laiks)
                           ? 1
                           : -1;
    }
    if (bija && iznakums == 1) AtzimetNosutitu(*m_vide.c, DokPasutijums, DokumentaIsn);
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
