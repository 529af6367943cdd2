/*
 * Builds the price list tab of the TAtskZovade window and turns its fields into report runs. The
 * tab is built first, with its handlers wired in, and showing it refreshes the price names and the
 * client list from the database. Three paths lead out: a fixed layout and the list with chosen
 * prices each fill a report form and show it, while the template layout has the user pick a file
 * and hands it to QRDesignReport with a query. All three take the goods selection from
 * TabasAtlase(9), and the radio group's index picks the layout throughout.
 */
#include "common/atlase/AtlasesNosacijumi.h"
#include "common/data/Valodas.h"
#include "common/output/Dizainers.h"
#include "common/output/UzlimjuDati.h"
#include "dialogs/AtlaseAtskForm.h"
#include "platform/db/Query.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Messages.h"
#include "reports/atskzovade/AtskZovadeDati.h"
#include "reports/atskzovade/AtskZovadeForm.h"
#include "reports/ramis/HubaVadikli.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <optional>

namespace {

// The one-price layouts' forms; the last layout runs a template.
const std::optional<DrukasFormasVards> CenuLapuFormas[5] = {
    DrukasFormasVards("PrPriceListArKlientu"), DrukasFormasVards("PrPriceListArKlientu"),
    DrukasFormasVards("PrPriceListTilpIep"), DrukasFormasVards("PrPriceList1_2Artikuls"),
    DrukasFormasVards("PrPriceListArBildi")};
// Also an index into CenuLapuFormas, where it is the last entry.
constexpr int BilzuIzkartojums = 4;
// The price list with chosen prices.
const std::optional<DrukasFormasVards> CenuLapaArAtlasiForma = DrukasFormasVards("PrPriceZeltrik");
// One past the end of CenuLapuFormas, so it has to be tested for before that array is indexed.
constexpr int SablonaIzkartojums = 5;

// Runs a handler on a double click on the watched widget.
class DubultKlikskis : public QObject {
public:
    DubultKlikskis(QObject* vecaks, std::function<void()> f) : QObject(vecaks), m_f(std::move(f)) {}

protected:
    // The double click is consumed here; other events go to the base class, which lets them
    // through to the widget.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonDblClick) {
            m_f();
            return true;
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_f;
};

} // namespace

// AtskaisuPogas[9] must exist before this runs, because the report button is taken from there
// rather than created here.
void TAtskZovade::veidotCenuLapas() {
    auto* lbCenasNr = new QLabel(QStringLiteral("Cenas Nr (1-16 vai no nodaļas ):"), tabCenuLapas);
    lbCenasNr->setObjectName(QStringLiteral("Label4"));
    shPriceListCenasNr = new QLineEdit(QStringLiteral("1"), tabCenuLapas);
    shPriceListCenasNr->setObjectName(QStringLiteral("shPriceListCenasNr"));
    lbCenasNr->setBuddy(shPriceListCenasNr);
    auto* lbKlients = new QLabel(QStringLiteral("Klients"), tabCenuLapas);
    lbKlients->setObjectName(QStringLiteral("Label17"));
    cmbCenuLapaKlient = Saraksts(tabCenuLapas, "cmbCenuLapaKlient");
    lbKlients->setBuddy(cmbCenuLapaKlient);
    // The entries must stay in the order of CenuLapuFormas, with the template last, since the
    // index of the chosen entry is used directly on that array.
    rdPriceListForm =
        Radio(tabCenuLapas, "rdPriceListForm", "Cenu lapas forma",
              {QStringLiteral("Ar piegādātāju un preču grupām"), QStringLiteral("Ar preču grupām"),
               QStringLiteral("Ar tilpumu un daudzumu iepakojumā"), QStringLiteral("Ar 1. un 2. artikulu"),
               QStringLiteral("Ar zovade attēlu"), QStringLiteral("No šablona faila")});
    rdTiakArAtlik = Radio(tabCenuLapas, "rdTiakArAtlik", "Atlikumi",
                          {QStringLiteral("Visas zovade"), QStringLiteral("Tikai ar atlikumiem")});

    GroupBox4 = new QGroupBox(QStringLiteral("Cenu lapa ar atlasi"), tabCenuLapas);
    GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
    shZimjuSkaits = new QLabel(QStringLiteral("Pārdošanas cenas formāts : 0.000000"), GroupBox4);
    shZimjuSkaits->setObjectName(QStringLiteral("shZimjuSkaits"));
    shZimjuSkaits->setToolTip(QStringLiteral("Ar peles dubultklikšķi nomainīt formātu"));
    // QLabel has no double-click signal, hence the filter. The label is its parent, so both are
    // deleted together.
    shZimjuSkaits->installEventFilter(new DubultKlikskis(shZimjuSkaits, [this] { shZimjuSkaitsDblClick(); }));
    auto* cenas = new QGridLayout;
    // Two columns of eight, filled downwards: i = 8, which is price 9, starts the second column at
    // row 0. Box i stands for price number i + 1, and btCenuLapaArAtlasiClick relies on that.
    for (int i = 0; i < 16; ++i) {
        chbCena[size_t(i)] = new QCheckBox(QStringLiteral("Cena %1").arg(i + 1), GroupBox4);
        chbCena[size_t(i)]->setObjectName(QStringLiteral("chbCena%1").arg(i + 1));
        cenas->addWidget(chbCena[size_t(i)], i % 8, i / 8);
    }
    rgrPVN =
        Radio(GroupBox4, "rgrPVN", "PVN", {QStringLiteral("Cena ar PVN"), QStringLiteral("Cena bez PVN")});
    btCenuLapaArAtlasi = Poga(GroupBox4, "btCenuLapaArAtlasi", "Atskaite");
    btCenuLapaArAtlasi->setEnabled(CenuLapaArAtlasiForma.has_value());
    connect(btCenuLapaArAtlasi, &QPushButton::clicked, this, [this] { btCenuLapaArAtlasiClick(); });
    auto* grupa = new QVBoxLayout(GroupBox4);
    grupa->addWidget(shZimjuSkaits);
    grupa->addLayout(cenas);
    grupa->addWidget(rgrPVN);
    grupa->addWidget(btCenuLapaArAtlasi);

    auto* kreisa = new QVBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{lbCenasNr, shPriceListCenasNr, lbKlients,
                                                      cmbCenuLapaKlient, rdPriceListForm, rdTiakArAtlik})
        kreisa->addWidget(w);
    kreisa->addStretch(1);
    auto* g = opcijas(tabCenuLapas);
    g->addLayout(kreisa, 0, 0);
    g->addWidget(GroupBox4, 0, 1);

    IespejotVeidus(rdPriceListForm, CenuLapuFormas,
                   [](const std::optional<DrukasFormasVards>& f) { return f.has_value(); });
    rdPriceListForm->clicked = [this](int) { rdPriceListFormClick(); };
    btCenuLapa1 = AtskaisuPogas[9];
    btCenuLapa1->setObjectName(QStringLiteral("btCenuLapa1"));
    // This state fits the first layout; once a layout is clicked, rdPriceListFormClick decides.
    btCenuLapa1->setEnabled(CenuLapuFormas[0].has_value());
    connect(btCenuLapa1, &QPushButton::clicked, this, [this] { btCenuLapa1Click(); });
}

void TAtskZovade::tabCenuLapasShow() {
    // the price names, or the one box of the price list when prices come from there
    if (Sesija().firma.PARDCENASAR) {
        chbCena[0]->setText(QStringLiteral("No cenu saraksta"));
        for (int i = 1; i < 16; ++i)
            chbCena[size_t(i)]->hide();
    } else {
        QString kolonnas;
        // Gives "ISICENA1NOS, ISICENA2NOS" and so on up to 16, so that field i of the row is the
        // caption of chbCena[i].
        for (int i = 1; i <= 16; ++i)
            kolonnas += (i > 1 ? QStringLiteral(", ") : QString()) + QStringLiteral("ISICENA%1NOS").arg(i);
        db::Query q(*Sesija().c, QStringLiteral("SELECT ") + kolonnas + QStringLiteral(" FROM N_ISI"));
        q.open();
        // Without a row in N_ISI the captions become empty. The show() call brings back boxes that
        // the other branch may have hidden on an earlier visit.
        for (int i = 0; i < 16; ++i) {
            chbCena[size_t(i)]->setText(q.eof() ? QString() : q.field(i).asString());
            chbCena[size_t(i)]->show();
        }
    }
    // The chosen client is remembered by key, not by position: clear() drops the choice, and the
    // list read afterwards may have the client in another place.
    const int klients = LookupAtslega(cmbCenuLapaKlient);
    cmbCenuLapaKlient->clear();
    db::Query kl(*Sesija().c,
                 QStringLiteral("SELECT N_KLIENT.ISN, N_KLIENT.GNOS FROM N_KLIENT ORDER BY N_KLIENT.GNOS"));
    for (kl.open(); !kl.eof(); kl.next())
        cmbCenuLapaKlient->addItem(kl.field(1).asString(), kl.field(0).asInt());
    IestatitLookupAtslegu(cmbCenuLapaKlient, klients);
}

// Keeps the stock choice and the report button in step with the chosen layout. The stock choice is
// reset before it is disabled, so it shows what the picture list will really contain.
void TAtskZovade::rdPriceListFormClick() {
    const int k = rdPriceListForm->itemIndex();
    // the picture layout lists every goods item
    if (k == 4) rdTiakArAtlik->setItemIndex(0);
    rdTiakArAtlik->setEnabled(k != 4);
    // The template layout has no array entry and is allowed outright. An index below 0 fails the
    // range test before the array is read.
    btCenuLapa1->setEnabled(k == SablonaIzkartojums ||
                            (k >= 0 && k < SablonaIzkartojums && CenuLapuFormas[k].has_value()));
}

void TAtskZovade::btCenuLapa1Click() {
    const int k = rdPriceListForm->itemIndex();
    // This has to come first: index 5 lies outside CenuLapuFormas and would be turned away by the
    // check below.
    if (k == SablonaIzkartojums) {
        CenuLapaNoSablona();
        return;
    }
    // Covers no choice at all as well as a layout without a form; both end silently.
    if (k < 0 || k > BilzuIzkartojums || !CenuLapuFormas[k]) return;
    TAtlaseAtsk* a = TabasAtlase(9);
    TAtskaitesForma* f = Forma(*CenuLapuFormas[k]);
    const bool bildes = k == BilzuIzkartojums;
    // the picture list lists every goods item: no department choice, no stock choice
    f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), bildes ? db::Condition() : a->NodalaWhere);
    f->UzstaditNosacijumu(QStringLiteral("PiegadatajuWhere"), a->KlientsPrWhere);
    NodotPrecuNosacijumus(*f, *a, a->PreceIsnWhere);
    NodotAtlasesTekstus(*f, *a, true, !bildes);
    f->UzstaditKartosanu(a->KartosanasIndekss());
    // The number is passed on as text because the field's label also offers taking the price from
    // the department.
    const QString nr = shPriceListCenasNr->text();
    f->UzstaditOpciju(QStringLiteral("CenasNr"), nr);
    f->UzstaditOpciju(QStringLiteral("TikaiArAtlikumiem"), !bildes && rdTiakArAtlik->itemIndex() == 1);
    // Layouts 0 and 1 run the same form, and this option is what tells them apart: 0 groups by
    // supplier too, 1 by goods group alone.
    if (k <= 1) f->UzstaditOpciju(QStringLiteral("ArPiegadataju"), k == 0);
    QString virsraksts = VirsrakstsUz("CenuLapaH1", "CENU LAPA UZ");
    // Only layouts 3 and 4 name the price in the title: with "2" typed, " AR 2. CENU" is added.
    if (k >= 3) virsraksts += QStringLiteral(" AR ") + nr.trimmed() + QStringLiteral(". CENU");
    f->UzstaditVirsrakstu(virsraksts);
    f->Skatit(this);
}

// Both checks return before a form is requested, so a refused run leaves only the message.
void TAtskZovade::btCenuLapaArAtlasiClick() {
    if (!CenuLapaArAtlasiForma) return;
    TAtlaseAtsk* a = TabasAtlase(9);
    // When prices come from the price list, a department condition is required; otherwise an empty
    // one is accepted.
    if (Sesija().firma.PARDCENASAR && a->NodalaWhere.isEmpty()) {
        ui::msg().show(TranslateLine(QStringLiteral("AtskZovade"), QStringLiteral("btCenuLapaArAtlasiClick1"),
                                     QStringLiteral("Obligāti jāizvēlas nodaļu atlase !!!")));
        return;
    }
    // Holds price numbers from 1 to 16, not box indexes: ticking the first and third boxes gives 1
    // and 3.
    QVariantList cenas;
    for (int i = 0; i < 16; ++i)
        if (chbCena[size_t(i)]->isChecked()) cenas << i + 1;
    // Seven is still accepted. An empty list passes this check too and goes to the form as it is.
    if (cenas.size() > 7) {
        ui::msg().show(TranslateLine(QStringLiteral("AtskZovade"), QStringLiteral("btCenuLapaArAtlasiClick2"),
                                     QStringLiteral("Izvēlētais cenu daudzums nedrīkst būt lielāks par 7")));
        return;
    }
    TAtskaitesForma* f = Forma(*CenuLapaArAtlasiForma);
    f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), a->NodalaWhere);
    f->UzstaditNosacijumu(QStringLiteral("PiegadatajuWhere"), a->KlientsPrWhere);
    NodotPrecuNosacijumus(*f, *a, a->PreceIsnWhere);
    NodotAtlasesTekstus(*f, *a);
    f->UzstaditKartosanu(a->KartosanasIndekss());
    const QString formats = shZimjuSkaits->text();
    // The label itself stores the format. Its wording has no zero before the number, so cutting at
    // the first '0' turns "Pārdošanas cenas formāts : 0.000000" into "0.000000". A new wording
    // must keep that true.
    f->UzstaditOpciju(QStringLiteral("CenasFormats"), formats.mid(formats.indexOf(QLatin1Char('0'))));
    f->UzstaditOpciju(QStringLiteral("IzveletasCenas"), cenas);
    f->UzstaditOpciju(QStringLiteral("ArPVN"), rgrPVN->itemIndex() == 0);
    f->Skatit(this);
}

// Runs the layout that has no form of its own. The dialog proposes CenuLapa.qr2 in the current
// directory.
void TAtskZovade::CenuLapaNoSablona() {
    const QString fails = ui::files().openFile(QStringLiteral("Izvēlaties cenu lapas šablonu"),
                                               QStringLiteral("QR2 faili (*.QR2 *.qr2)"),
                                               QDir::current().filePath(QStringLiteral("CenuLapa.qr2")));
    // An empty name means the dialog was cancelled, so no message is shown.
    if (fails.isEmpty()) return;
    // Checked here because a path can name something that does not exist or is a directory;
    // isFile() is false for both.
    if (!QFileInfo(fails).isFile()) {
        ui::msg().show(TranslateLine(QStringLiteral("AtskZovade"), QStringLiteral("CenuLapaQR2_1"),
                                     QStringLiteral("QR2 Fails nav atrodams !!!")));
        return;
    }
    // The key serves twice: the query turns it into the client's name, and the report call also
    // receives it directly.
    const qint64 klients = LookupAtslega(cmbCenuLapaKlient);
    QRDesignReport(*Sesija().c, CenuLapasSablonaVaicajums(*Sesija().c, *TabasAtlase(9), klients), nullptr, 1,
                   true, 0, klients, fails, QString(), false, [](const QString& t) { ui::msg().show(t); });
}

// The new text is worked out from the one on screen, so the label is the only place where the
// format is kept between clicks.
void TAtskZovade::shZimjuSkaitsDblClick() {
    shZimjuSkaits->setText(NakamaisCenuFormats(shZimjuSkaits->text()));
}
