/*
 * Shows a window where orders and waybills of a period are ticked in two lists and their
 * differences appear in a grid. A change of period, client or department goes through
 * AtjaunotVisu, which refills both lists and ends in Salidzinat; a tick or a change of the filter
 * goes to Salidzinat alone. Salidzinat stores the ticked keys and the result rows in members, and
 * the grid, the row buttons, the export and the report all work from these. Grid row i stands for
 * m_rindas[i], so the two must be filled together. While code fills or flips a list, m_pildu holds
 * back the comparison that each changed item would start.
 */
#include "documents/pasutijumi/apstrade/PasutPZSalidzinasanaForm.h"
#include "platform/core/Clock.h"
#include "sesija/Vaicajumi.h"

#include "common/data/Accessors.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/helpers/Datumi.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "common/output/EksportaVieta.h"
#include "common/output/Excelexport.h"
#include "documents/izrakstisana/logs/IzrakstisanaFiltrsForm.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "documents/pasutijumi/PasutijumuDrukas.h"
#include "documents/pasutijumi/apstrade/ApstradesLogi.h"
#include "documents/sanemsana/PavadzFiltrsForm.h"
#include "documents/sanemsana/PavadzForm.h"
#include "platform/core/DayNumber.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QDynamicPropertyChangeEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

// The one window of this kind. The destructor resets it, so the pointer does not outlive the
// window.
TPasutPZSalidzinasana* PasutPZSalidzinasana = nullptr;

namespace {

// The order is that of the values Salidzinat puts into a grid row, all eleven of them; a column
// moved here must be moved there too.
const char* const SalidzKolonnas[] = {"Artikuls",      "Zovade nosaukums", "Pasūtīts", "Saņemt/Piegādāts",
                                      "Cena pasūt.",   "Cena P/Z",         "Statuss",  "Klients",
                                      "Pasūt/PZ.dat.", "Pavadzīmes Nr.",   "Nodaļa"};

// The same key is read in the constructor and written in the destructor, so the size survives
// between openings.
QString salidzAtslega() {
    return reg::root() + QStringLiteral("\\PasutPZSalidzinasana");
}

QString salidzTeksts(const QString& atslega, const QString& teksts) {
    return TranslateLine(QStringLiteral("PasutPZSalidzinasana"), atslega, teksts);
}

// The ticked items' keys, joined by ",".
QString atzimetie(QListWidget* l) {
    // Ticked items 12 and 40 give "12,40", the form PasutPZSalidzinat parses. With nothing ticked
    // the text is empty, and the callers take that as no comparison.
    QStringList k;
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->checkState() == Qt::Checked)
            k << QString::number(l->item(i)->data(Qt::UserRole).toLongLong());
    return k.join(QLatin1Char(','));
}

} // namespace

TPasutPZSalidzinasana* RaditPasutPZSalidzinasana(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(PasutPZSalidzinasana, owner, dati);
}

QWidget* GetPasutPZSalidzinasana(QWidget* owner, TMainFormDati& dati) {
    return RaditPasutPZSalidzinasana(owner, dati);
}

// Builds the controls, connects them, then translates, restores the size and sets the font. No
// documents are read here: the lists are first filled when the window is shown, so a client or
// department set before that is already taken into account.
TPasutPZSalidzinasana::TPasutPZSalidzinasana(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("PasutPZSalidzinasana")), Sesija(dati) {
    // the size is kept under the window's own key, as it always was; the place the form keeps
    keepOwnSize();
    setWindowTitle(QStringLiteral("Pasūtījumu un pavadzīmju salīdzināšana"));
    auto* lay = new QVBoxLayout(this);
    auto* aug = new QGridLayout;
    lay->addLayout(aug);
    dtDatNo = ApDatums(this, "dtDatNo", core::today());
    dtDatLidz = ApDatums(this, "dtDatLidz", core::today());
    aug->addWidget(new QLabel(QStringLiteral("Periods no"), this), 0, 0);
    aug->addWidget(dtDatNo, 0, 1);
    aug->addWidget(new QLabel(QStringLiteral("līdz"), this), 0, 2);
    aug->addWidget(dtDatLidz, 0, 3);
    rdPeriods = new ui::RadioGroup(this, QStringLiteral("rdPeriods"), QStringLiteral("Periods"),
                                   {QStringLiteral("Šodien"), QStringLiteral("Nedēļa"),
                                    QStringLiteral("Mēnesis"), QStringLiteral("Gads")},
                                   4);
    rdPeriods->setItemIndex(0);
    aug->addWidget(rdPeriods, 1, 0, 1, 4);
    // Makes one row of choice button, read-only name and "all" box in grid columns 4 to 6. The
    // widget pointers are passed by reference because the members themselves are set here.
    const auto izvele = [this, aug](QPushButton*& b, const char* bv, const char* bt, QLineEdit*& n,
                                    const char* nv, QCheckBox*& c, const char* cv, const char* ct, int r) {
        b = new QPushButton(QString::fromUtf8(bt), this);
        b->setObjectName(QString::fromLatin1(bv));
        n = new QLineEdit(this);
        n->setObjectName(QString::fromLatin1(nv));
        n->setReadOnly(true);
        n->setMinimumWidth(n->fontMetrics().horizontalAdvance(QString(32, QLatin1Char('W'))));
        c = new QCheckBox(QString::fromUtf8(ct), this);
        c->setObjectName(QString::fromLatin1(cv));
        aug->addWidget(b, r, 4);
        aug->addWidget(n, r, 5);
        aug->addWidget(c, r, 6);
    };
    izvele(btKlients, "btKlients", "Klients", shKlients, "shKlients", chkVisiKlienti, "chkVisiKlienti",
           "Visi", 0);
    izvele(btNodala, "btNodala", "Nodaļa", shNodala, "shNodala", chkVisasNodalas, "chkVisasNodalas", "Visas",
           1);
    aug->setColumnStretch(5, 1);

    // The list lines are padded with spaces to fixed widths, so their columns line up only in a
    // font with equal character widths.
    const QFont fiksets = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    auto* saraksti = new QGridLayout;
    lay->addLayout(saraksti, 1);
    // Each list takes two grid columns, heading and button above and the list across both, which
    // is why the calls below pass 0 and 2.
    const auto saraksts = [&](QListWidget*& l, const char* vards, QLabel* virsraksts, QPushButton*& reverss,
                              const char* rv, int k) {
        l = new QListWidget(this);
        l->setObjectName(QString::fromLatin1(vards));
        l->setFont(fiksets);
        reverss = new QPushButton(QStringLiteral("Reverss"), this);
        reverss->setObjectName(QString::fromLatin1(rv));
        saraksti->addWidget(virsraksts, 0, k);
        saraksti->addWidget(reverss, 0, k + 1);
        saraksti->addWidget(l, 1, k, 1, 2);
    };
    auto* pasVirsraksts = new QLabel(QStringLiteral("Pasūtījumi"), this);
    shSanemIzrText = new QLabel(QStringLiteral("Saņemšanas pavadzīmes"), this);
    shSanemIzrText->setObjectName(QStringLiteral("shSanemIzrText"));
    // The heading changes with the kind of client. Room for the longer wording is reserved at
    // once, so the lists do not shift when it changes.
    shSanemIzrText->setMinimumWidth(
        shSanemIzrText->fontMetrics().horizontalAdvance(QStringLiteral("Izrakstīšanas pavadzīmes  ")));
    saraksts(PasutijumiList, "PasutijumiList", pasVirsraksts, btReverssPasut, "btReverssPasut", 0);
    saraksts(PavadzimesList, "PavadzimesList", shSanemIzrText, btReverssPZ, "btReverssPZ", 2);

    // The buttons stand in the order of SalidzinasanasAtlase, because Salidzinat casts the chosen
    // index straight to that type: 0 Visas, 1 Trukstosas, 2 Liekas.
    rdTrustosas = new ui::RadioGroup(
        this, QStringLiteral("rdTrustosas"), QStringLiteral("Trūkstošās/Liekās zovade :"),
        {QStringLiteral("Visas"), QStringLiteral("Trūkstošās"), QStringLiteral("Liekās")}, 3);
    rdTrustosas->setItemIndex(0);
    lay->addWidget(rdTrustosas);
    QStringList v;
    for (const char* k : SalidzKolonnas)
        v << QString::fromUtf8(k);
    grdPasutPZSalidzin = ApRezgis(this, "grdPasutPZSalidzin", v);
    // The destructor saves this layout again under the same grid.
    ApIeladetIzkartojumu(grdPasutPZSalidzin);
    lay->addWidget(grdPasutPZSalidzin, 2);

    auto* pogas = new QHBoxLayout;
    lay->addLayout(pogas);
    const auto poga = [&](QPushButton*& b, const char* vards, const char* teksts) {
        b = new QPushButton(QString::fromUtf8(teksts), this);
        b->setObjectName(QString::fromLatin1(vards));
        pogas->addWidget(b);
    };
    poga(btZovadeDati, "btZovadeDati", "Zovade dati");
    poga(btPavadzime, "btPavadzime", "Pavadzīme");
    poga(btExpXLS, "btExpXLS", "Eksports uz XLSX");
    poga(btPrint, "btPrint", "Atskaite");
    pogas->addStretch();
    poga(btClose, "btClose", "Aizvērt");
    // the report is the order forms' library's: it acts once that library has set its opener
    btPrint->setEnabled(IevadesFormasSlot<PrPasutPzSalidzinIevade>() != nullptr);

    // Editing either date reloads both lists, and with that all ticks are lost.
    connect(dtDatNo, &QDateEdit::dateChanged, this, [this] { AtjaunotVisu(); });
    connect(dtDatLidz, &QDateEdit::dateChanged, this, [this] { AtjaunotVisu(); });
    rdPeriods->clicked = [this](int i) {
        {
            // Setting the two dates would otherwise run AtjaunotVisu from each dateChanged, the
            // first time with a new start and an old end. With the signals blocked it runs once,
            // after both dates stand.
            const QSignalBlocker a(dtDatNo), b(dtDatLidz);
            IestatitPeriodu(i, dtDatNo, dtDatLidz, false);
        }
        AtjaunotVisu();
    };
    // The clicked signal comes only from the user. The setChecked(false) calls in the choice
    // buttons below do not raise it, so a choice reloads the lists once and not twice.
    connect(chkVisiKlienti, &QCheckBox::clicked, this, [this] { AtjaunotVisu(); });
    connect(chkVisasNodalas, &QCheckBox::clicked, this, [this] { AtjaunotVisu(); });
    connect(btKlients, &QPushButton::clicked, this, [this] {
        const int k = PickKey(Window("n_klientSaraksts"), this, KlientaISN);
        // Only a positive key replaces the client; otherwise the earlier one stays. The "all" box
        // is cleared so that the client named in the field is also the one the lists are filtered
        // by.
        if (k > 0) KlientaISN = k;
        chkVisiKlienti->setChecked(false);
        AtjaunotVisu();
    });
    connect(btNodala, &QPushButton::clicked, this, [this] {
        const int k = PickKey(Window("NodalasSar"), this, NodalasISN);
        if (k > 0) NodalasISN = k;
        chkVisasNodalas->setChecked(false);
        AtjaunotVisu();
    });
    for (QListWidget* l : {PasutijumiList, PavadzimesList})
        connect(l, &QListWidget::itemChanged, this, [this] {
            // The signal comes for changes made by code as well as by the user, hence the flag.
            if (!m_pildu) Salidzinat();
        });
    const auto reverss = [this](QListWidget* l) {
        {
            // Each flipped item raises itemChanged. Without the flag a list of 40 documents would
            // run the comparison 40 times on half-flipped ticks; now it runs once at the end.
            m_pildu = true;
            for (int i = 0; i < l->count(); ++i)
                l->item(i)->setCheckState(l->item(i)->checkState() == Qt::Checked ? Qt::Unchecked
                                                                                  : Qt::Checked);
            m_pildu = false;
        }
        Salidzinat();
    };
    connect(btReverssPasut, &QPushButton::clicked, this, [=, this] { reverss(PasutijumiList); });
    connect(btReverssPZ, &QPushButton::clicked, this, [=, this] { reverss(PavadzimesList); });
    rdTrustosas->clicked = [this](int) { Salidzinat(); };
    // The row buttons depend on the current row, so they are set again whenever it changes.
    connect(grdPasutPZSalidzin, &QTableWidget::currentCellChanged, this, [this] { ieslegtKomandas(); });
    connect(btPavadzime, &QPushButton::clicked, this, [this] { btPavadzimeClick(); });
    connect(btZovadeDati, &QPushButton::clicked, this, [this] { btZovadeDatiClick(); });
    connect(btExpXLS, &QPushButton::clicked, this, [this] { btExpXLSClick(); });
    connect(btPrint, &QPushButton::clicked, this, [this] {
        // The keys are those of the last Salidzinat, so the report covers the same documents as
        // the grid.
        if (PasutijumuISN.isEmpty() || PavadzimjuISN.isEmpty())
            return ui::msg().show(salidzTeksts(
                QStringLiteral("btPrintClick1"),
                QStringLiteral("Nav atlasīti pasūtījumi/pavadzīmes, atskaiti veidot nevar !!!")));
        AtvertIevadesFormu(this,
                           LogaDrukasVide(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), Sesija.FirmasDati()),
                           DrukasIevade());
    });
    connect(btClose, &QPushButton::clicked, this, [this] { close(); });

    // Runs after all controls exist, so that none of them is left out of the translation.
    TranslateForm(this);
    reg::RegKey k;
    if (k.openKey(salidzAtslega(), false)) {
        try {
            const int a =
                k.valueExists(QStringLiteral("Height")) ? k.readInteger(QStringLiteral("Height")) : 0;
            const int p = k.valueExists(QStringLiteral("Width")) ? k.readInteger(QStringLiteral("Width")) : 0;
            // A value that is not stored counts as 0, and the size is applied only when both are
            // positive: a height of 600 without a width leaves the window as it was laid out.
            if (a > 0 && p > 0) resize(p, a);
        } catch (const core::Error&) {
            // the designed size stays
        }
    }
    UzstaditFontu(this);
    // No rows are loaded yet, so this switches off the two buttons that need one.
    ieslegtKomandas();
}

TPasutPZSalidzinasana::~TPasutPZSalidzinasana() {
    ApSaglabatIzkartojumu(grdPasutPZSalidzin);
    // A destructor must not let an exception out, as that would end the program, so a failed write
    // to the registry is swallowed here.
    try {
        reg::RegKey k;
        if (k.openKey(salidzAtslega(), true)) {
            k.writeInteger(QStringLiteral("Height"), height());
            k.writeInteger(QStringLiteral("Width"), width());
        }
    } catch (const core::Error&) {
        // the size is only a convenience
    }
    // Only the window the pointer stands for clears it; another instance would leave it alone.
    if (PasutPZSalidzinasana == this) PasutPZSalidzinasana = nullptr;
}

void TPasutPZSalidzinasana::showEvent(QShowEvent* e) {
    ui::Form::showEvent(e);
    // A spontaneous event comes from the window system, for example when a minimised window is
    // restored. Reloading then would wipe the user's ticks, so only a show made by the program
    // reloads.
    if (!e->spontaneous()) AtjaunotVisu();
}

// Lets an opener choose the client and department by setting a property on the window, without
// knowing this class. The value is only stored; the lists follow at the next AtjaunotVisu, so the
// property should be set before the window is shown.
bool TPasutPZSalidzinasana::event(QEvent* e) {
    if (e->type() == QEvent::DynamicPropertyChange) {
        const QByteArray n = static_cast<QDynamicPropertyChangeEvent*>(e)->propertyName();
        if (n == "KlientaISN") KlientaISN = property(n).toInt();
        if (n == "NodalasISN") NodalasISN = property(n).toInt();
    }
    return ui::Form::event(e);
}

// Refreshes the names, the kind of waybill and both lists, in that order: the heading and the
// waybill query depend on Pircejs, which is read from the chosen client first. That client decides
// the kind even when the box for all clients is ticked.
void TPasutPZSalidzinasana::AtjaunotVisu() {
    shNodala->setText(
        GetNotUseString(Sesija, QStringLiteral("N_DEPART"), NodalasISN, QStringLiteral("GNOS")));
    shKlients->setText(
        GetNotUseString(Sesija, QStringLiteral("N_KLIENT"), KlientaISN, QStringLiteral("GNOS")));
    Pircejs = GetNotUseString(Sesija, QStringLiteral("N_KLIENT"), KlientaISN, QStringLiteral("PIRCEJS"));
    const bool pircejs = Pircejs == QLatin1String("T");
    shSanemIzrText->setText(
        pircejs ? salidzTeksts(QStringLiteral("shSanemIzrText1"), QStringLiteral("Izrakstīšanas pavadzīmes"))
                : salidzTeksts(QStringLiteral("shSanemIzrText2"), QStringLiteral("Saņemšanas pavadzīmes")));
    db::Connection& c = *Sesija.ZOVADE_DB;
    // The list queries take 0 as no restriction. The chosen key stays in its member, so clearing
    // the box brings the same client or department back.
    const int klients = chkVisiKlienti->isChecked() ? 0 : KlientaISN;
    const int nodala = chkVisasNodalas->isChecked() ? 0 : NodalasISN;
    {
        ui::Busy b;
        aizpilditSarakstu(PasutijumiList,
                          SalidzinasanasPasutijumi(c, dtDatNo->date(), dtDatLidz->date(), klients, nodala));
        aizpilditSarakstu(PavadzimesList, SalidzinasanasPavadzimes(c, dtDatNo->date(), dtDatLidz->date(),
                                                                   klients, nodala, pircejs));
    }
    // The new items are all unticked, so this call empties the key lists, the rows and the grid,
    // and nothing of the former selection remains in use.
    Salidzinat();
}

void TPasutPZSalidzinasana::aizpilditSarakstu(QListWidget* l, const std::vector<SalidzDokuments>& d) {
    // The items below are created inside the list, so setting their data and tick raises
    // itemChanged at once. The flag keeps the comparison from running on a half-filled list.
    m_pildu = true;
    l->clear();
    for (const SalidzDokuments& x : d) {
        auto* it = new QListWidgetItem(x.teksts, l);
        // The key goes in as a 64-bit number and is read back the same way by `atzimetie`; the key
        // in the visible text is never parsed.
        it->setData(Qt::UserRole, x.isn);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        // The item shows a tick box only once a check state is set, so this call is needed even
        // though the box starts empty.
        it->setCheckState(Qt::Unchecked);
    }
    m_pildu = false;
}

// Takes the ticks as they are now, compares when both lists have at least one, and fills the grid.
// Otherwise the grid is left without rows. The rows are cleared first, so if the query throws, the
// old grid has no rows behind it and tekosaRinda answers -1.
void TPasutPZSalidzinasana::Salidzinat() {
    m_rindas.clear();
    PasutijumuISN = atzimetie(PasutijumiList);
    PavadzimjuISN = atzimetie(PavadzimesList);
    if (!PasutijumuISN.isEmpty() && !PavadzimjuISN.isEmpty()) {
        ui::Busy b;
        // An index below 0, with no button chosen, counts as Visas.
        m_rindas =
            PasutPZSalidzinat(*Sesija.ZOVADE_DB, PasutijumuISN, PavadzimjuISN, Pircejs == QLatin1String("T"),
                              SalidzinasanasAtlase(qMax(0, rdTrustosas->itemIndex())));
    }
    // Resizing the grid and moving the current cell would call ieslegtKomandas in the middle of
    // the filling. The signals stay blocked to the end of the method, so it is called by hand in
    // the last line.
    const QSignalBlocker b(grdPasutPZSalidzin);
    grdPasutPZSalidzin->setRowCount(int(m_rindas.size()));
    // A side without quantity has no price and leaves the cell empty, as with ordered goods that
    // are on no waybill.
    const auto cena = [](std::optional<double> v) { return v ? core::formatFloat(u"0.00", *v) : QString(); };
    for (int i = 0; i < int(m_rindas.size()); ++i) {
        const SalidzinasanasRinda& r = m_rindas[size_t(i)];
        const QString vertibas[] = {r.ARTIKULS,
                                    r.PRECE,
                                    core::formatFloat(u"0.000", r.DAUDZUMS),
                                    core::formatFloat(u"0.000", r.PZ_DAUDZUMS),
                                    cena(r.CenaPasut()),
                                    cena(r.CenaPZ()),
                                    r.StatussVardiem(),
                                    r.KLIENTS,
                                    core::dateText(r.DATUMS),
                                    r.NR_PAVADZ,
                                    r.NODALA};
        // The table owns the new items and deletes those they replace.
        for (int k = 0; k < int(std::size(vertibas)); ++k)
            grdPasutPZSalidzin->setItem(i, k, new QTableWidgetItem(vertibas[k]));
    }
    // Standing on the first row makes the row buttons usable without a click in the grid.
    if (!m_rindas.empty()) grdPasutPZSalidzin->setCurrentCell(0, 0);
    ieslegtKomandas();
}

int TPasutPZSalidzinasana::tekosaRinda() const {
    const int i = grdPasutPZSalidzin->currentRow();
    // The bounds check matters, not just the sign: the grid may for a moment have more rows than
    // m_rindas, and the callers index with the result. They must test for -1 first.
    return i >= 0 && i < int(m_rindas.size()) ? i : -1;
}

void TPasutPZSalidzinasana::ieslegtKomandas() {
    const int i = tekosaRinda();
    btZovadeDati->setEnabled(i >= 0);
    // The left test guards the index, so the order of the two conditions must stay. Rows of goods
    // that are on no waybill have 0 here and keep the button off.
    btPavadzime->setEnabled(i >= 0 && m_rindas[size_t(i)].ISPAVADZ != 0);
}

// Opens the register that holds the row's waybill, with its filter set to that one document. The
// waybill is read again by key because the row lacks what the filters need: for receiving waybills
// they go by DAT_SANEM, while the row carries DAT_PAVADZ.
void TPasutPZSalidzinasana::btPavadzimeClick() {
    const int i = tekosaRinda();
    if (i < 0 || m_rindas[size_t(i)].ISPAVADZ == 0) {
        ui::msg().show(salidzTeksts(QStringLiteral("btPavadzimeClick1"),
                                    QStringLiteral("Nav datu par pavadzīmi, ko attēlot !!!")));
        return;
    }
    const qint64 isn = m_rindas[size_t(i)].ISPAVADZ;
    db::Connection& c = *Sesija.ZOVADE_DB;
    const bool pircejs = Pircejs == QLatin1String("T");
    // Both queries return date, client, number and series in the same places. The receiving
    // table's query puts NULL in the fourth, so the reading below is the same for both.
    db::Query q(
        c,
        pircejs
            ? QStringLiteral("SELECT DATUMS, ISKLIENT, NR_PAVADZ, PZ_SERIJA FROM O_PAVOUT WHERE ISN = :ISN")
            : QStringLiteral("SELECT DAT_SANEM, ISKLIENT, NR_PAVADZ, NULL FROM O_PAVADZ WHERE ISN = :ISN"));
    q.setParam(u"ISN", isn);
    q.open();
    if (q.eof()) return; // deleted meanwhile: nothing to stand on
    const QDate datums = q.field(0).asDate();
    const int klients = q.field(1).asInt();
    const QString numurs = q.field(2).asString().trimmed();
    const QString serija = q.field(3).asString().trimmed();
    if (pircejs) {
        TIzrakstisana* r = GetIzrakstisana(nullptr, Sesija);
        // its first-showing set-up runs now, so it does not put back the list page afterwards
        r->ensureCreated();
        TIzrakstisanaFiltrs* f = r->Filtrs;
        // Both ends of the period take the waybill's own day, and the number narrows the list
        // further.
        f->DatumsNo->setDate(datums);
        f->DatumsLidz->setDate(datums);
        f->NrPavadz->setText(numurs);
        // a series chosen in the filter would hide the waybill asked for
        f->PzSerija->setText(serija);
        f->IzveletiesKlientu(klients);
        r->MakeO_PAVADZSQL(isn, false);
        r->Lappuses->setCurrentWidget(r->Zovade);
        r->showNonModal();
    } else {
        To_pavadz* r = Geto_pavadz(nullptr, Sesija);
        r->ensureCreated();
        To_pavadzFiltrs* f = r->Filtrs();
        f->DatSanemNo->setDate(datums);
        f->DatSanemLidz->setDate(datums);
        // The received date is meant to count, so the box that would take all dates is cleared.
        f->chkSanemDatVisi->setChecked(false);
        f->NrPavadz->setText(numurs);
        // the register's other choices (payment, approval, a client chosen through its own selection)
        // may hide the waybill: the list widens onto its day, as the register does for a waybill asked for
        r->MakeO_PAVADZSQL(int(isn), true);
        r->Lapas->setCurrentWidget(r->tabPreces);
        r->showNonModal();
    }
}

void TPasutPZSalidzinasana::btZovadeDatiClick() {
    const int i = tekosaRinda();
    if (i < 0) return;
    // The window is looked up by name and may be absent or of another type; the cast then gives
    // null and nothing happens.
    auto* w = dynamic_cast<ui::Form*>(OpenWindow(Window("n_klprec"), this));
    if (!w) return;
    // The goods and the department are passed as properties before the window is shown, the same
    // way this window receives its own client and department.
    w->setProperty(PickedKeyProperty, m_rindas[size_t(i)].ISPRECE);
    w->setProperty(StockDepartmentProperty, NodalasISN);
    w->showNonModal();
}

void TPasutPZSalidzinasana::btExpXLSClick() {
    // The keys are tested and not the rows: two ticked selections without any difference are still
    // a valid comparison and give a file with no lines.
    if (PasutijumuISN.isEmpty() || PavadzimjuISN.isEmpty()) {
        // no comparison open: the print's own refusal says why
        ui::msg().show(
            salidzTeksts(QStringLiteral("btPrintClick1"),
                         QStringLiteral("Nav atlasīti pasūtījumi/pavadzīmes, atskaiti veidot nevar !!!")));
        return;
    }
    const QString fails =
        EksportaVieta(QStringLiteral("Eksports uz XLSX"), QStringLiteral("PasutPZSalidzinasana.XLSX"),
                      QStringLiteral("XLSX faili|*.XLSX|Visi faili|*.*"));
    // Without a file name there is nothing to write, and the method ends without a message.
    if (fails.isEmpty()) return;
    // Writes the rows already in memory, so the file matches the grid, the filter included, even
    // if the documents have changed since.
    if (!PasutPZSalidzinasanaXlsx(m_rindas, fails)) {
        ui::msg().show(
            salidzTeksts(QStringLiteral("btExpXLSClick2"), QStringLiteral("Neizdevās izveidot failu")) +
            QLatin1Char(' ') + fails);
        return;
    }
    ui::msg().show(salidzTeksts(QStringLiteral("btExpXLSClick1"), QStringLiteral("Izveidots fails")) +
                   QLatin1Char(' ') + fails);
}
