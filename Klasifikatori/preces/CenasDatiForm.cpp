#include "Klasifikatori/preces/CenasDatiForm.h"
#include "Klasifikatori/preces/PrecesDati.h"
#include "Klasifikatori/preces/PrecesKarte.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "sesija/Kludas.h"
#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A database error of the dialog goes to the standard error box.
void drosi(TMainFormDati& sesija, const std::function<void()>& f) {
    try {
        f();
    } catch (const core::Error& e) {
        MyErrorHandle(sesija, QStringLiteral("CenasDati"), e.message(), e.detail());
    } catch (const std::exception& e) {
        MyErrorHandle(sesija, QStringLiteral("CenasDati"), QString::fromUtf8(e.what()));
    }
}

db::Connection& cenasDatuDb(TMainFormDati& sesija) {
    if (!sesija.ZOVADE_DB) throw core::Error(QStringLiteral("Datu bāze nav pieslēgta"));
    return *sesija.ZOVADE_DB;
}

bool cenuSarakstaRezims(TMainFormDati& sesija) {
    return sesija.PARDCENASAR;
}

} // namespace

TCenasDati::TCenasDati(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("CenasDati")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Cenas dati"));
    auto* l = new QVBoxLayout(this);
    auto* forma = new QFormLayout;
    l->addLayout(forma);
    const auto lauks = [this](const char* vards) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(vards));
        e->setEnabled(false);
        return e;
    };
    shPrece = lauks("shPrece");
    shArtikuls = lauks("shArtikuls");
    shCena = lauks("shCena");
    shPiecen = lauks("shPiecen");
    shCenaBezPvn = lauks("shCenaBezPvn");
    shJaunaCena = lauks("shJaunaCena");
    shJaunaNo = lauks("shJaunaNo");
    shAlgoritms = lauks("shAlgoritms");
    forma->addRow(QStringLiteral("Prece :"), shPrece);
    forma->addRow(QStringLiteral("Artikuls :"), shArtikuls);
    forma->addRow(QStringLiteral("Pārdošanas cena ar PVN"), shCena);
    lbPiecen = new QLabel(QStringLiteral("Piecenojuma %"), this);
    lbPiecen->setObjectName(QStringLiteral("lbPiecen"));
    forma->addRow(lbPiecen, shPiecen);
    forma->addRow(QStringLiteral("Pārdošanas cena bez PVN"), shCenaBezPvn);
    forma->addRow(QStringLiteral("Jaunā cena ar PVN"), shJaunaCena);
    forma->addRow(QStringLiteral("Jaunā cena no"), shJaunaNo);
    forma->addRow(QStringLiteral("Pārdošanas cenas algoritms :"), shAlgoritms);
    shZimjuSkaits = new QLabel(QStringLiteral("P_c_form: 0.000000"), this);
    shZimjuSkaits->setObjectName(QStringLiteral("shZimjuSkaits"));
    shZimjuSkaits->setStyleSheet(QStringLiteral("color: blue"));
    shZimjuSkaits->setToolTip(QStringLiteral("Ar peles dubultklikšķi nomainīt formātu"));
    shZimjuSkaits->installEventFilter(this);
    l->addWidget(shZimjuSkaits);
    chkNedotAtlaidi =
        new QCheckBox(QStringLiteral("Nedot atlaidi cenai Kalnavo(*), Gremolt un CHD POS"), this);
    chkNedotAtlaidi->setObjectName(QStringLiteral("chkNedotAtlaidi"));
    l->addWidget(chkNedotAtlaidi);

    auto* iep = new QGroupBox(QStringLiteral("Iepirkuma cenas"), this);
    auto* il = new QVBoxLayout(iep);
    chkShowNodalaCena = new QCheckBox(QStringLiteral("Rārīt tikai cenai piesaistītās nodaļas datus"), iep);
    chkShowNodalaCena->setObjectName(QStringLiteral("chkShowNodalaCena"));
    chkShowNodalaCena->setChecked(true);
    il->addWidget(chkShowNodalaCena);
    grdIepirkums = new ui::Grid(iep, QStringLiteral("grdIepirkums"));
    grdIepirkums->setColumns({{"FLAG", "Pavadzīme"},
                              {"CENAARPVN", "Iep.c.ar PVN", 0, 0, "#0.000"},
                              {"CENABEZPVN", "Iep.c.bez PVN", 0, 0, "#0.000"},
                              {"DAUDZUMS", "Daudz.", 0, 0, "0.000"},
                              {"DAT_SANEM", "Iep. datums"},
                              {"KLIENTS", "Klients / Nodaļa no"},
                              {"NR_PAVADZ", "Pavadzīmes Nr."},
                              {"NODALA", "Nodaļa / Nodaļa uz"}});
    il->addWidget(grdIepirkums);
    l->addWidget(iep, 1);
    auto* akc = new QGroupBox(QStringLiteral("Akcijas"), this);
    auto* al = new QVBoxLayout(akc);
    grdAkcijas = new ui::Grid(akc, QStringLiteral("grdAkcijas"));
    grdAkcijas->setColumns({{"NODALA", "Nodaļa"},
                            {"AKCIJA_NO", "Akcija NO"},
                            {"AKCIJA_LIDZ", "Akcija LĪDZ"},
                            {"CENA_NO", "Cena NO", 0, 0, "0.00"},
                            {"CENA_UZ", "Cena UZ", 0, 0, "0.00"}});
    al->addWidget(grdAkcijas);
    l->addWidget(akc, 1);

    auto* pogas = new QHBoxLayout;
    l->addLayout(pogas);
    btParrekinatPecAlgoritma = new QPushButton(QStringLiteral("Pārrēķ.cenu pēc algoritma"), this);
    btParrekinatPecAlgoritma->setObjectName(QStringLiteral("btParrekinatPecAlgoritma"));
    btOK = new QPushButton(QStringLiteral("Aizvērt"), this);
    btOK->setObjectName(QStringLiteral("btOK"));
    for (QPushButton* b : {btParrekinatPecAlgoritma, btOK}) {
        b->setAutoDefault(false);
        pogas->addWidget(b);
    }
    connect(btOK, &QPushButton::clicked, this, [this] { btOKClick(); });
    connect(btParrekinatPecAlgoritma, &QPushButton::clicked, this,
            [this] { drosi(Sesija, [this] { btParrekinatPecAlgoritmaClick(); }); });
    connect(chkShowNodalaCena, &QCheckBox::clicked, this,
            [this] { drosi(Sesija, [this] { AtvertIepirkumaCenas(); }); });
    resize(700, 660);
    TranslateForm(this);
    UzstaditFontu(this);
}

void TCenasDati::showEvent(QShowEvent* e) {
    ui::Form::showEvent(e);
    setWindowTitle(QStringLiteral("%1. Cenas dati").arg(CenasNr));
    chkNedotAtlaidi->setVisible(!cenuSarakstaRezims(Sesija));
    btParrekinatPecAlgoritma->setEnabled(bool(Parrekinat));
    activated();
    drosi(Sesija, [this] { AizpilditCenasDatus(); });
}

void TCenasDati::activated() {
    // a user who may not see purchase prices sees no markup either
    const bool slept = Sesija.NERADITIEPCENU;
    lbPiecen->setVisible(!slept);
    shPiecen->setVisible(!slept);
    for (int i = 0; i < grdIepirkums->columnCount(); ++i) {
        const QString f = grdIepirkums->columnField(i);
        if (f == QLatin1String("CENAARPVN") || f == QLatin1String("CENABEZPVN"))
            grdIepirkums->setColumnVisible(i, !slept);
    }
}

void TCenasDati::AizpilditCenasDatus() {
    m_nedotAtlaidiLauks = NedotAtlaidiLauks(CenasNr);
    const CenasDatuRinda r =
        LasitCenasDatus(cenasDatuDb(Sesija), ZovadeIsn, CenasNr, cenuSarakstaRezims(Sesija));
    shPrece->setText(r.gnos);
    shArtikuls->setText(r.artikuls);
    const QString formats = ZimjuFormatsNoTeksta(shZimjuSkaits->text());
    shCena->setText(core::formatFloat(formats, r.cena));
    if (!shPiecen->isHidden()) shPiecen->setText(core::formatFloat(formats, r.piecen));
    shJaunaCena->setText(core::formatFloat(formats, r.jaunaCena));
    shCenaBezPvn->clear();
    if (r.pvn != 0) shCenaBezPvn->setText(core::formatFloat(formats, r.cena / (1 + r.pvn / 100)));
    shJaunaNo->setText(r.jaunaNo.isValid() ? r.jaunaNo.toString(QStringLiteral("dd.MM.yyyy")) : QString());
    shAlgoritms->setText(r.algoritms);
    chkNedotAtlaidi->setChecked(r.nedotAtlaidi);
    AtvertIepirkumaCenas();
    AtvertCenuVaicajumu(qAkcijas, cenasDatuDb(Sesija), CenasAkcijuSql(ZovadeIsn, CenasNr));
    grdAkcijas->bind(qAkcijas);
}

void TCenasDati::AtvertIepirkumaCenas() {
    AtvertCenuVaicajumu(qIepirkums, cenasDatuDb(Sesija),
                        IepirkumaCenuSql(cenasDatuDb(Sesija), ZovadeIsn, CenasNr, NodalasIsn,
                                         chkShowNodalaCena->isChecked()));
    grdIepirkums->bind(qIepirkums);
}

void TCenasDati::btOKClick() {
    // the flag goes with the card's save; the price list has no such flag
    if (Karte && !cenuSarakstaRezims(Sesija))
        Karte->set(m_nedotAtlaidiLauks.isEmpty() ? NedotAtlaidiLauks(CenasNr) : m_nedotAtlaidiLauks,
                   chkNedotAtlaidi->isChecked() ? QStringLiteral("T") : QStringLiteral("F"));
    accept();
}

void TCenasDati::btParrekinatPecAlgoritmaClick() {
    // declined, it has said why; the card keeps its edits
    if (!Parrekinat || !Parrekinat()) return;
    AizpilditCenasDatus();
    ui::msg().show(TranslateLine(QStringLiteral("CenasDati"),
                                 QStringLiteral("btParrekinatPecAlgoritmaClick1"),
                                 QStringLiteral("Cenas pārrēķinātas !!!")));
}

void TCenasDati::shZimjuSkaitsDblClick() {
    shZimjuSkaits->setText(NakamaisZimjuFormats(shZimjuSkaits->text()));
    AizpilditCenasDatus();
}

bool TCenasDati::eventFilter(QObject* o, QEvent* e) {
    if (o == shZimjuSkaits && e->type() == QEvent::MouseButtonDblClick) {
        drosi(Sesija, [this] { shZimjuSkaitsDblClick(); });
        return true;
    }
    return ui::Form::eventFilter(o, e);
}
