#include "Klasifikatori/preces/ParvietotFromMemForm.h"
#include "Klasifikatori/preces/AtminasDokumenti.h"
#include "common/data/MainFormDati.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "common/numbering/ParvNumurs.h"
#include "common/numbering/Saraksti.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/ui/Messages.h"
#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

TParvietotFromMem* ParvietotFromMem = nullptr;

TParvietotFromMem* GetParvietotFromMem(QWidget* owner) {
    return ui::getOrCreate(ParvietotFromMem, owner);
}

TParvietotFromMem::TParvietotFromMem(QWidget* owner) : ui::Form(owner, QStringLiteral("ParvietotFromMem")) {
    setWindowTitle(QStringLiteral("Pārvietot no atmiņas datiem"));
    auto* g = new QGridLayout(this);
    auto lauks = [&](int r, const char* teksts, QWidget* w, const char* vards) {
        g->addWidget(new QLabel(QString::fromUtf8(teksts), this), r, 0);
        w->setObjectName(QLatin1String(vards));
        g->addWidget(w, r, 1, 1, 3);
    };
    cmbNodalas = new QComboBox(this);
    cmbNodalas->setMaxVisibleItems(15);
    cmbNodalas->setMinimumContentsLength(24);
    lauks(0, "Nodaļa, uz kuru pārvietot", cmbNodalas, "cmbNodalas");
    edPzNumurs = new QLineEdit(this);
    lauks(1, "Pavadzīmes numurs :", edPzNumurs, "edPzNumurs");
    dtDatums = new QDateEdit(QDate::currentDate(), this);
    dtDatums->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    lauks(2, "Pavadzīmes datums :", dtDatums, "dtDatums");
    cmbMasina = new QComboBox(this);
    cmbMasina->setMaxVisibleItems(20);
    cmbMasina->setMinimumContentsLength(24);
    lauks(3, "Šoferis/Auto transports", cmbMasina, "cmbMasina");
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
    g->addWidget(grupa, 4, 0, 1, 4);
    btParvietot = new QPushButton(QStringLiteral("&Pārvietot"), this);
    btParvietot->setObjectName(QStringLiteral("btParvietot"));
    btClose = new QPushButton(QStringLiteral("&Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    g->addWidget(btParvietot, 5, 2);
    g->addWidget(btClose, 5, 3);
    connect(cmbNodalas, &QComboBox::activated, this, [this] { cmbNodalasCloseUp(); });
    connect(btParvietot, &QPushButton::clicked, this, [this] { btParvietotClick(); });
    connect(btClose, &QPushButton::clicked, this, [this] { reject(); });
    TranslateForm(this);
    UzstaditFontu(this);
}

void TParvietotFromMem::Sagatavot() {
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
        // ShGnos: the name, then driver, plate and carrier where given
        QStringList t{m.field(u"GNOS").asString()};
        for (const char* k : {"VADITAJS", "VALSTS_NR", "UZNEMUMA_GNOS"}) {
            const QString v = m.field(QString::fromLatin1(k)).asString();
            if (!v.isEmpty()) t << v;
        }
        cmbMasina->addItem(t.join(QLatin1Char(' ')), m.field(u"ISN").asInt());
    }
    cmbMasina->setCurrentIndex(std::max(0, cmbMasina->findData(m_masina)));
    if (CenasNr->checkedId() < 0) CenasNr->button(0)->setChecked(true);
}

void TParvietotFromMem::cmbNodalasCloseUp() {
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

void TParvietotFromMem::btParvietotClick() {
    if (!Atlasitie) return;
    ParvietotNoAtminasIzvele iz;
    iz.nodalaNo = IsNodala;
    iz.nodalaUz = cmbNodalas->currentData().toInt();
    iz.numurs = edPzNumurs->text();
    iz.datums = dtDatums->date();
    iz.masina = cmbMasina->currentData().toInt();
    iz.cenasNr = CenasNr->checkedId() + 1;
    iz.tekPZNr = m_tekPZNr;
    ParvietotNoAtminasRezultats r;
    try {
        r = ParvietotNoAtminas(*MainFormDati->ZOVADE_DB, *Atlasitie, iz);
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
        return;
    }
    if (r.atteikums) {
        ui::msg().show(r.atteikums.teksts);
        if (r.atteikums.lauks == AtminasAtteikums::Nodala) cmbNodalas->setFocus();
        if (r.atteikums.lauks == AtminasAtteikums::Numurs) edPzNumurs->setFocus();
        if (r.atteikums.lauks == AtminasAtteikums::Datums) dtDatums->setFocus();
        return;
    }
    m_masina = iz.masina;
    for (const QString& t : r.izlaistas)
        ui::msg().show(t);
    accept();
}
