#include "documents/sanemsana/ParvietotVisuForm.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "common/numbering/Saraksti.h"
#include "dialogs/ParvietosanasLauki.h"
#include "platform/core/Error.h"
#include "platform/db/Sql.h"
#include "platform/ui/Messages.h"
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TParvietotVisu* ParvietotVisu = nullptr;

TParvietotVisu* GetParvietotVisu(QWidget* owner) {
    return ui::getOrCreate(ParvietotVisu, owner);
}

TParvietotVisu::TParvietotVisu(QWidget* owner) : ui::Form(owner, QStringLiteral("TParvietotVisu")) {
    setWindowTitle(QStringLiteral("Pārvietot visu pavadzīmi"));
    auto* l = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Nodaļa, uz kuru pārvietot"), this), 0, 0);
    cmbNodalas = new QComboBox(this);
    cmbNodalas->setObjectName(QStringLiteral("cmbNodalas"));
    cmbNodalas->setMaxVisibleItems(15);
    g->addWidget(cmbNodalas, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Pavadzīmes numurs :"), this), 1, 0);
    edPzNumurs = new QLineEdit(this);
    edPzNumurs->setObjectName(QStringLiteral("edPzNumurs"));
    g->addWidget(edPzNumurs, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Šoferis/Auto transports"), this), 2, 0);
    cmbMasina = new QComboBox(this);
    cmbMasina->setObjectName(QStringLiteral("cmbMasina"));
    cmbMasina->setMaxVisibleItems(20);
    g->addWidget(cmbMasina, 2, 1);
    l->addLayout(g);
    QGroupBox* grupa = nullptr;
    CenasNr = ParvCenuNrGrupa(this, grupa);
    l->addWidget(grupa);
    auto* p = new QHBoxLayout;
    btParvietot = new QPushButton(QStringLiteral("&Pārvietot"), this);
    btParvietot->setObjectName(QStringLiteral("btParvietot"));
    btClose = new QPushButton(QStringLiteral("&Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    p->addStretch();
    p->addWidget(btParvietot);
    p->addWidget(btClose);
    l->addLayout(p);
    connect(cmbNodalas, &QComboBox::activated, this, [this] { NodalaIzveleta(); });
    connect(btParvietot, &QPushButton::clicked, this, [this] {
        if (btParvietotClick()) accept();
    });
    connect(btClose, &QPushButton::clicked, this, [this] { reject(); });
    TranslateForm(this);
    UzstaditFontu(this);
}

void TParvietotVisu::Sagatavot(int pavadzime) {
    m_pavadzime = pavadzime;
    db::Connection& c = *MainFormDati->ZOVADE_DB;
    if (const std::optional<int> n = LasitTekPZNr()) {
        m_tekPZNr = *n;
        edPzNumurs->setText(QString::number(*n));
    }
    ParvNodaluSaraksts(cmbNodalas);
    ParvMasinuSaraksts(cmbMasina, m_masina);
    if (CenasNr->checkedId() < 0) CenasNr->button(0)->setChecked(true);
    const QString virsraksts =
        db::scalarValue(c,
                        QStringLiteral("SELECT K.GNOS || '-' || H.NR_PAVADZ FROM O_PAVADZ H "
                                       "LEFT JOIN N_KLIENT K ON K.ISN = H.ISKLIENT WHERE H.ISN = :H"),
                        {{"H", pavadzime}})
            .toString();
    setWindowTitle(QStringLiteral("Pārvietot visu pavadzīmi ") + virsraksts);
}

void TParvietotVisu::NodalaIzveleta() {
    ParvNodalaIzveleta(cmbNodalas->currentData().toInt(), cmbMasina, CenasNr);
}

bool TParvietotVisu::btParvietotClick() {
    ParvietotVisuIzvele iz;
    iz.nodalaUz = cmbNodalas->currentData().toInt();
    iz.numurs = edPzNumurs->text();
    iz.masina = cmbMasina->currentData().toInt();
    iz.cenasNr = CenasNr->checkedId() + 1;
    iz.tekPZNr = m_tekPZNr;
    m_masina = iz.masina;
    ParvietotVisuRezultats r;
    try {
        r = ParvietotVisuPavadzimi(*MainFormDati->ZOVADE_DB, m_pavadzime, iz);
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
        return false;
    }
    for (const QString& t : r.izlaistas)
        ui::msg().show(t);
    if (r.kluda.nr != 0) {
        ui::msg().show(r.kluda.forma.isEmpty()
                           ? r.kluda.teksts
                           : TranslateLine(r.kluda.forma, r.kluda.atslega, r.kluda.teksts));
        return false;
    }
    ui::msg().show(TranslateLine(QStringLiteral("o_pavadz"), QStringLiteral("ParvietotVisu3"),
                                 QStringLiteral("Izveidota pārvietošanas pavadzīme Nr.%1 !!!"), {r.numurs}));
    return true;
}
