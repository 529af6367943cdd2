/*
 * Runs the dialog that turns the marked lines of an act into a return or a sales waybill, with
 * m_pardot choosing the captions, the client list, the checks and the writer. Sagatavot has to run
 * before a showing, because btIzrakstitClick takes the grid and the act from the fields it sets.
 * The click gathers an AktaDokuments, lets AktaDokumentaAtteikums test it and hands it to
 * PardotAktaRindas or AtgrieztAktaRindas. A key above 0 is kept in Dokuments and closes the
 * dialog; otherwise it stays open.
 */
#include "documents/atlikumi/AktaDokumentaForm.h"
#include "common/data/Accessors.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "common/numbering/NumuraJautajums.h"
#include "documents/atlikumi/AktaDokumenti.h"
#include "documents/ramis/VisuDokumentaForma.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include "sesija/Vaicajumi.h"
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
TAtgrieztVisuAtlikumi* g_atgriezt = nullptr;
TPardotVisuAtlikumi* g_pardot = nullptr;
// Zero-based, so items 0 to 14 are the price numbers 1 to 15. The loop that fills the group in the
// TPardotVisuAtlikumi constructor and this value must change together.
constexpr int kIepirkumaCenas = 15; // the item after "1" to "15"
} // namespace

TAktaDokumentaForma::TAktaDokumentaForma(QWidget* owner, TMainFormDati& dati, const QString& vards,
                                         bool pardot)
    : ui::Form(owner, vards), Sesija(dati), m_pardot(pardot) {
    m_izkartojums = new QGridLayout(this);
    QGridLayout* g = m_izkartojums;
    g->addWidget(new QLabel(pardot ? QStringLiteral("Pircējs :") : QStringLiteral("Piegādātājs :"), this), 0,
                 0);
    cmbKlienti = new QComboBox(this);
    cmbKlienti->setObjectName(QStringLiteral("cmbKlienti"));
    cmbKlienti->setMaxVisibleItems(15);
    cmbKlienti->setMinimumContentsLength(30);
    g->addWidget(cmbKlienti, 0, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Pavadzīmes Nr :"), this), 1, 0);
    edNumurs = new QLineEdit(this);
    edNumurs->setObjectName(QStringLiteral("edNumurs"));
    edNumurs->setMaxLength(15);
    g->addWidget(edNumurs, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Datums :"), this), 2, 0);
    dtDatums = new QDateEdit(this);
    dtDatums->setObjectName(QStringLiteral("dtDatums"));
    dtDatums->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    g->addWidget(dtDatums, 2, 1);
    btIzrakstit = new QPushButton(pardot ? QStringLiteral("&Izrakstīt") : QStringLiteral("A&tgriezt"), this);
    btIzrakstit->setObjectName(QStringLiteral("btIzrakstit"));
    btClose = new QPushButton(QStringLiteral("&Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    // Rows 3 to 8 are left free for a derived dialog; the sale puts its price group there.
    g->addWidget(btIzrakstit, 9, 2);
    g->addWidget(btClose, 9, 3);
    connect(btIzrakstit, &QPushButton::clicked, this, [this] { btIzrakstitClick(); });
    connect(btClose, &QPushButton::clicked, this, [this] { reject(); });
}

void TAktaDokumentaForma::Sagatavot(ui::Grid* rindas, int akts, const QString& numurs) {
    Rindas = rindas;
    Akts = akts;
    // Cleared so that a dialog closed without writing does not leave the key of the previous
    // showing.
    Dokuments = 0;
    edNumurs->setText(numurs);
    dtDatums->setDate(core::today());
    // The client's ISN from this list is read back through currentData when the document is
    // written.
    AizpilditSarakstu(
        cmbKlienti, GalvenaisSavienojums(Sesija),
        m_pardot ? QStringLiteral("SELECT ISN, GNOS FROM N_KLIENT WHERE PIRCEJS = 'T' ORDER BY GNOS")
                 : QStringLiteral("SELECT ISN, GNOS FROM N_KLIENT WHERE PIEGADAT = 'T' ORDER BY GNOS"),
        true);
}

void TAktaDokumentaForma::btIzrakstitClick() {
    atlikumi::AktaDokuments d;
    d.akts = Akts;
    // Without a grid the list stays empty, and the check below refuses the document as having
    // nothing marked.
    if (Rindas)
        for (const qint64 k : Rindas->markedKeys())
            d.rindas << int(k);
    d.klients = cmbKlienti->currentData().toInt();
    d.numurs = edNumurs->text();
    d.datums = dtDatums->date();
    // A virtual call: the sale answers with its radio group, the return with 0, which its writer
    // does not read.
    d.cenasNr = cenasNr();
    d.atlautasNodalas = Sesija.LietotajaNodalas;
    d.jautat = [this] { return JautatPZNumuruLoga(this); };
    db::Connection& c = GalvenaisSavienojums(Sesija);
    // The writer repeats this check, but throws the plain Latvian text; asking first lets the
    // clerk see the translated message.
    if (const auto at = atlikumi::AktaDokumentaAtteikums(Sesija, c, d, m_pardot)) {
        ui::msg().show(TranslateLine(at->forma, at->atslega, at->teksts));
        // The client is the first thing checked, so a missing client is sure to be what this
        // refusal was about.
        if (d.klients <= 0) cmbKlienti->setFocus();
        return;
    }
    try {
        const Lietotajs& l = Sesija.LietotajaDati();
        Dokuments = m_pardot ? atlikumi::PardotAktaRindas(Sesija, c, l, Sesija.FirmasDati(), d)
                             : atlikumi::AtgrieztAktaRindas(Sesija, c, l, d);
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
        return;
    }
    // 0 means the number question was answered with a stop: nothing was written, and the clerk can
    // change the number here.
    if (Dokuments > 0) accept();
}

TAtgrieztVisuAtlikumi::TAtgrieztVisuAtlikumi(QWidget* owner, TMainFormDati& dati)
    : TAktaDokumentaForma(owner, dati, QStringLiteral("TAtgrieztVisuAtlikumi"), false) {
    setWindowTitle(QStringLiteral("Atgriezt piegādātājam iezīmētos"));
    TranslateForm(this);
    UzstaditFontu(this);
}

TAtgrieztVisuAtlikumi* GetAtgrieztVisuAtlikumi(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(g_atgriezt, owner, dati);
}

TPardotVisuAtlikumi::TPardotVisuAtlikumi(QWidget* owner, TMainFormDati& dati)
    : TAktaDokumentaForma(owner, dati, QStringLiteral("TPardotVisuAtlikumi"), true) {
    setWindowTitle(QStringLiteral("Izrakstīt (pādot) iezīmētos"));
    QStringList cenas;
    for (int i = 1; i <= 15; ++i)
        cenas << QString::number(i);
    cenas << QStringLiteral("Iep.cenās");
    CenasNr =
        new ui::RadioGroup(this, QStringLiteral("CenasNr"), QStringLiteral("Pārdošanas cenas Nr."), cenas, 7);
    CenasNr->setItemIndex(0);
    m_izkartojums->addWidget(CenasNr, 3, 0, 6, 4);
    TranslateForm(this);
    UzstaditFontu(this);
}

// Turns the item index into a price number: index 0 gives 1 and index 14 gives 15. Index 15
// ("Iep.cenās") and no selection give 0, which makes the sales writer use the act line's purchase
// price.
int TPardotVisuAtlikumi::cenasNr() const {
    const int i = CenasNr->itemIndex();
    return i < 0 || i >= kIepirkumaCenas ? 0 : i + 1;
}

TPardotVisuAtlikumi* GetPardotVisuAtlikumi(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(g_pardot, owner, dati);
}
