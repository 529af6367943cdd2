#include "documents/atgriezsana/PardotVisuAtgrForm.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "common/numbering/Saraksti.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/ui/Messages.h"
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QComboBox* pvaSaraksts(QWidget* w, QVBoxLayout* l, const QString& virsraksts, const char* vards) {
    auto* k = new QHBoxLayout;
    auto* c = new QComboBox(w);
    c->setObjectName(QString::fromLatin1(vards));
    c->setMaxVisibleItems(15);
    c->setMinimumWidth(260);
    auto* v = new QLabel(virsraksts, w);
    v->setBuddy(c);
    k->addWidget(v);
    k->addWidget(c, 1);
    l->addLayout(k);
    return c;
}

QPushButton* pvaPoga(QWidget* w, QHBoxLayout* l, const QString& teksts, const char* vards) {
    auto* b = new QPushButton(teksts, w);
    b->setObjectName(QString::fromLatin1(vards));
    l->addWidget(b);
    return b;
}

// The rows of a list statement into the box, with an empty first item; the box is emptied first.
void pvaAizpildit(QComboBox* c, const QString& sql) {
    c->clear();
    c->addItem(QString(), 0);
    db::Query q(*MainFormDati->ZOVADE_DB, sql);
    for (q.open(); !q.eof(); q.next())
        c->addItem(q.field(1).asString(), q.field(0).asInt());
    c->setCurrentIndex(0);
}

bool pvaRezultats(const AtgrDokumentaRezultats& r) {
    if (r.kluda.nr == 0) return true;
    ui::msg().show(r.kluda.forma.isEmpty() ? r.kluda.teksts
                                           : TranslateLine(r.kluda.forma, r.kluda.atslega, r.kluda.teksts));
    return false;
}

} // namespace

TPardotVisuAtgr::TPardotVisuAtgr(QWidget* owner) : ui::Form(owner, QStringLiteral("PardotVisuAtgr")) {
    setWindowTitle(QStringLiteral("Izrakstīt (pādot) visu pavadzīmi"));
    auto* l = new QVBoxLayout(this);
    cmbKlienti = pvaSaraksts(this, l, QStringLiteral("Pircējs :"), "cmbKlienti");
    auto* p = new QHBoxLayout;
    p->addStretch();
    btIzrakstit = pvaPoga(this, p, QStringLiteral("&Izrakstīt"), "btIzrakstit");
    btClose = pvaPoga(this, p, QStringLiteral("&Aizvērt"), "btClose");
    l->addLayout(p);
    connect(btIzrakstit, &QPushButton::clicked, this, [this] {
        if (btIzrakstitClick()) accept();
    });
    connect(btClose, &QPushButton::clicked, this, [this] { reject(); });
    TranslateForm(this);
    UzstaditFontu(this);
}

void TPardotVisuAtgr::activated() {
    Rezultats = {};
    pvaAizpildit(cmbKlienti,
                 QStringLiteral("SELECT ISN, GNOS FROM N_KLIENT WHERE PIRCEJS = 'T' ORDER BY GNOS"));
}

bool TPardotVisuAtgr::btIzrakstitClick() {
    const int pircejs = cmbKlienti->currentData().toInt();
    try {
        Rezultats = AtgrPardotVisu(*MainFormDati->ZOVADE_DB, AtgrISN, pircejs, LietotajaNodalas);
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
        return false;
    }
    if (pircejs == 0) cmbKlienti->setFocus();
    return pvaRezultats(Rezultats);
}

TParvietotVisuAtgr::TParvietotVisuAtgr(QWidget* owner)
    : ui::Form(owner, QStringLiteral("ParvietotVisuAtgr")) {
    setWindowTitle(QStringLiteral("Pārvietot visas pavadzīmes"));
    auto* l = new QVBoxLayout(this);
    cmbNodalas = pvaSaraksts(this, l, QStringLiteral("Nodaļa, uz kuru pārvietot"), "cmbNodalas");
    auto* grupa = new QGroupBox(QStringLiteral("Pārdošanas cenas Nr."), this);
    grupa->setObjectName(QStringLiteral("CenasNr"));
    auto* gl = new QGridLayout(grupa);
    CenasNr = new QButtonGroup(this);
    QStringList nosaukumi;
    VisiCenuNosVeidi(GalvenaisSavienojums(), nosaukumi);
    for (int i = 0; i < 16; ++i) {
        const QString n =
            i < nosaukumi.size() && !nosaukumi[i].trimmed().isEmpty() ? nosaukumi[i] : QString::number(i + 1);
        auto* b = new QRadioButton(n, grupa);
        CenasNr->addButton(b, i + 1);
        gl->addWidget(b, i / 8, i % 8);
    }
    CenasNr->button(1)->setChecked(true);
    l->addWidget(grupa);
    auto* p = new QHBoxLayout;
    p->addStretch();
    btParvietot = pvaPoga(this, p, QStringLiteral("&Pārvietot"), "btParvietot");
    btClose = pvaPoga(this, p, QStringLiteral("&Aizvērt"), "btClose");
    l->addLayout(p);
    connect(btParvietot, &QPushButton::clicked, this, [this] {
        if (btParvietotClick()) accept();
    });
    connect(btClose, &QPushButton::clicked, this, [this] { reject(); });
    TranslateForm(this);
    UzstaditFontu(this);
}

void TParvietotVisuAtgr::activated() {
    Rezultats = {};
    pvaAizpildit(cmbNodalas, QStringLiteral("SELECT ISN, GNOS FROM N_DEPART ORDER BY GNOS"));
    // price numbers 11 to 16 are not kept between uses
    if (CenasNr->checkedId() < 1 || CenasNr->checkedId() > 10) CenasNr->button(1)->setChecked(true);
}

bool TParvietotVisuAtgr::btParvietotClick() {
    try {
        Rezultats = AtgrParvietotVisas(*MainFormDati->ZOVADE_DB, AtgrISNSaraksts,
                                       cmbNodalas->currentData().toInt(), CenasNr->checkedId());
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
        return false;
    }
    return pvaRezultats(Rezultats);
}
