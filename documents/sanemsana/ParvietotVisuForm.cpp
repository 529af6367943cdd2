#include "documents/sanemsana/ParvietotVisuForm.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "common/numbering/Saraksti.h"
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
    auto* grupa = new QGroupBox(QStringLiteral("Pārdošanas cenas Nr."), this);
    grupa->setObjectName(QStringLiteral("CenasNr"));
    auto* gl = new QGridLayout(grupa);
    CenasNr = new QButtonGroup(this);
    QStringList nosaukumi;
    VisiCenuNosVeidi(nosaukumi);
    for (int i = 0; i < 16; ++i) {
        auto* b = new QRadioButton(i < nosaukumi.size() ? nosaukumi[i] : QString::number(i + 1), grupa);
        CenasNr->addButton(b, i);
        gl->addWidget(b, i / 8, i % 8);
    }
    CenasNr->button(0)->setChecked(true);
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
    cmbNodalas->clear();
    cmbNodalas->addItem(QString(), 0);
    db::Query n(c, QStringLiteral("SELECT ISN, GNOS FROM N_DEPART WHERE COALESCE(FLAG_3D, 'F') IN ('', 'F') "
                                  "ORDER BY GNOS"));
    for (n.open(); !n.eof(); n.next())
        cmbNodalas->addItem(n.field(u"GNOS").asString(), n.field(u"ISN").asInt());
    cmbMasina->clear();
    cmbMasina->addItem(QString(), 0);
    db::Query m(c, QStringLiteral("SELECT ISN, GNOS, VADITAJS, VALSTS_NR, UZNEMUMA_GNOS FROM N_MASINA WHERE "
                                  "COALESCE(NEAKTIVS, 'F') = 'F' ORDER BY GNOS"));
    for (m.open(); !m.eof(); m.next()) {
        QStringList t{m.field(u"GNOS").asString()};
        for (const char* k : {"VADITAJS", "VALSTS_NR", "UZNEMUMA_GNOS"}) {
            const QString v = m.field(QString::fromLatin1(k)).asString();
            if (!v.isEmpty()) t << v;
        }
        cmbMasina->addItem(t.join(QLatin1Char(' ')), m.field(u"ISN").asInt());
    }
    cmbMasina->setCurrentIndex(std::max(0, cmbMasina->findData(m_masina)));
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
    const int nodala = cmbNodalas->currentData().toInt();
    if (nodala == 0) return;
    db::Query q(*MainFormDati->ZOVADE_DB,
                QStringLiteral("SELECT CENKODS, ISMASINA FROM N_DEPART WHERE ISN = :N"));
    q.setParam(u"N", nodala);
    q.open();
    if (q.eof()) return;
    const int cenkods = q.field(u"CENKODS").asInt(), masina = q.field(u"ISMASINA").asInt();
    if (cenkods > 0 && cenkods <= 16) CenasNr->button(cenkods - 1)->setChecked(true);
    if (masina >= 2) {
        const int i = cmbMasina->findData(masina);
        if (i >= 0) cmbMasina->setCurrentIndex(i);
    }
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
    return true;
}
