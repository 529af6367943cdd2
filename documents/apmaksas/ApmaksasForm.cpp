/*
 * Runs the payments window: a paged register of payments with their document links, an entry
 * panel, and a tab with the client's unpaid documents. m_ievade holds the payment on screen, and
 * m_stavoklis tells whether it is viewed, new or being edited. While viewing, a move in the
 * register reloads the links and m_ievade through afterScroll; during entry the handlers change
 * m_ievade and BtSaveClick checks and writes it. MakeO_APMAKSSQL then rebuilds the register,
 * returns to viewing and shows the payment again. Marks in the unpaid list supply the sum and the
 * documents to pay.
 */
#include "documents/apmaksas/ApmaksasForm.h"
#include "common/data/Accessors.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/logi/ObligatieLauki.h"
#include "common/logi/TulkotLogu.h"
#include "common/logi/VirsrakstuKartosana.h"
#include "dialogs/AtlaseAtskForm.h"
#include "documents/apmaksas/ApmaksuDialogi.h"
#include "documents/apmaksas/BankasImportsForm.h"
#include "documents/apmaksas/FiskalieCeki.h"
#include "documents/apmaksas/HorizonRestForm.h"
#include "documents/apmaksas/KasesIenOrderis.h"
#include "documents/apmaksas/MaksUzdevumuForm.h"
#include "documents/apmaksas/PrKreditRekApmaksas.h"
#include "documents/ramis/NodalasIzvele.h"
#include "platform/core/Clock.h"
#include "platform/core/Color.h"
#include "platform/core/Rounding.h"
#include "platform/db/SaveScope.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Modal.h"
#include "platform/ui/RadioGroup.h"
#include "sesija/Kludas.h"
#include "sesija/Tiesibas.h"
#include "sesija/Vaicajumi.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// ieladetReg and saglabatReg must use the same key, or the saved order, defaults and sizes would
// not be found again.
const QString apmAtslega = QStringLiteral("Software\\Tolvern\\Kalnavo\\ApmaksOrder");
TApmaksas* g_apmaksas = nullptr;

// Rounds as money first and then writes two decimals in the default locale. Text made here is read
// back by skaitlisNo, so the two have to agree on the locale.
QString nauda(double v) {
    return QLocale().toString(core::roundMoney(v), 'f', 2);
}

// Tries the locale's own notation first and then a plain number with the comma taken as a point.
// Where the locale writes 12,50 and does not accept 12.50, the second attempt still gives 12.5.
// Empty or unreadable text gives 0.
double skaitlisNo(const QString& t) {
    bool ok = false;
    const double v = QLocale().toDouble(t.trimmed(), &ok);
    if (ok) return v;
    return QString(t.trimmed()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

// Opens a list on its statement; a failing statement is reported and leaves the list closed.
void atvertSarakstu(TMainFormDati& sesija, db::DataSet& ds, const SqlTeksts& t, const QString& tags,
                    const QString& zina) {
    ds.setSelectSql(t.sql);
    // The data set is reused for statements with different filters, so parameters of the previous
    // one are dropped before the new ones are set.
    ds.clearParams();
    for (const auto& [n, v] : t.params.items())
        ds.setParam(n, v);
    // The error does not reach the caller; MakeO_APMAKSSQL and MakeParadiSQL find out by testing
    // active() before they use the rows.
    try {
        ds.open();
    } catch (const std::exception& e) {
        MyErrorHandle(sesija, tags, zina + QString::fromUtf8(e.what()));
    }
}

// One unpaid document from its columns, whichever record `vertiba` reads.
template <class Vertiba> ParadaRinda paradaRindaNo(Vertiba vertiba) {
    // `vertiba` maps a column name to a value, so the column list stands in one place for both
    // ways of reading: by row number and by the fields of the current record.
    ParadaRinda p;
    p.klientaNos = vertiba(u"KLIENTS").toString();
    p.isn = vertiba(u"ISN").toInt();
    p.datums = vertiba(u"DAT_SANEM").toDateTime().date();
    p.nr = vertiba(u"NR_PAVADZ").toString();
    p.apmaksats = vertiba(u"APMAKS_SUM").toDouble();
    p.klients = vertiba(u"ISKLIENT").toInt();
    p.kopsumma = vertiba(u"KOPSUMMA").toDouble();
    p.valutarPvnSum = vertiba(u"VALUTARPVNSUM").toDouble();
    p.valuta = vertiba(u"PAVADZ_VAL").toString().trimmed();
    p.kurss = vertiba(u"VAL_KURSS").toDouble();
    p.flag = vertiba(u"FLAG").toInt();
    return p;
}

// Reads row `r` through a const data set, so the cursor stays where it is while marked or counted
// rows are collected.
ParadaRinda paradaRinda(const db::DataSet& ds, int r) {
    return paradaRindaNo([&](QStringView f) { return ds.value(r, f); });
}

// Inside the calculation the record being calculated is read through its fields: while the list
// opens, the data set's current row is not that record (and often no row at all).
ParadaRinda aprekinamaRinda(db::DataSet& ds) {
    return paradaRindaNo([&](QStringView f) { return ds.field(f).value(); });
}

// The object name matters beyond the look: ieladet finds btMainit by it.
QPushButton* poga(QWidget* vecaks, QLayout* l, const char* vards, const QString& teksts) {
    auto* b = new QPushButton(teksts, vecaks);
    b->setObjectName(QString::fromLatin1(vards));
    l->addWidget(b);
    return b;
}

// The object name is the handle by which BtSaveClick finds the field that a failed check wants
// focused.
QLineEdit* lauks(QWidget* vecaks, const char* vards, bool tikaiLasit = false) {
    auto* e = new QLineEdit(vecaks);
    e->setObjectName(QString::fromLatin1(vards));
    e->setReadOnly(tikaiLasit);
    return e;
}

// "Mainīt pavadzīmes piesaisti": moves one link of the payment to another waybill of its client.
class TMainaIsPavadz : public ui::Form {
public:
    TMainaIsPavadz(QWidget* owner, TMainFormDati& dati)
        : ui::Form(owner, QStringLiteral("MainaIsPavadz")), Sesija(dati) {
        setWindowTitle(QStringLiteral("Mainīt pavadzīmes piesaisti"));
        auto* l = new QVBoxLayout(this);
        cmbPavSaraksts = new QComboBox(this);
        cmbPavSaraksts->setObjectName(QStringLiteral("cmbPavSaraksts"));
        cmbPavSaraksts->setEditable(true);
        l->addWidget(cmbPavSaraksts);
        auto* r = new QHBoxLayout;
        l->addLayout(r);
        connect(poga(this, r, "btMainit", QStringLiteral("Mainīt")), &QPushButton::clicked, this,
                [this] { btMainitClick(); });
        connect(poga(this, r, "btClose", QStringLiteral("Aizvērt")), &QPushButton::clicked, this,
                [this] { reject(); });
        TranslateForm(this);
    }
    TMainFormDati& Sesija;
    // The caller sets these before ieladet: the client whose waybills are offered, the key of the
    // link to move, and the side, 1 for received and 2 for issued documents.
    int PiesaistesKlients = 0, PiesaistesISN = 0, PiesaistesPuse = 2;
    QComboBox* cmbPavSaraksts = nullptr;

    // Runs both from the caller and at each activation, so the button follows the current rights
    // and the list follows the database. It needs the three Piesaistes fields to be set already.
    void ieladet() {
        // the move changes the payment's link: offered to whom may edit payments
        findChild<QPushButton*>(QStringLiteral("btMainit"))
            ->setEnabled(VarRakstit(Sesija.LietotajaDati(), RakstitajaVeids::Apmaksas, Darbiba::Labot));
        cmbPavSaraksts->clear();
        // A side other than 1 is taken as 2, so the query gets one of the two known values.
        for (const PavadzimesIzvele& p :
             KlientaPavadzimes(*Sesija.ZOVADE_DB, PiesaistesKlients, PiesaistesPuse == 1 ? 1 : 2))
            cmbPavSaraksts->addItem(p.teksts());
        if (cmbPavSaraksts->count() > 0) cmbPavSaraksts->setCurrentIndex(0);
    }
    void btMainitClick() {
        const QString t = cmbPavSaraksts->currentText();
        if (t.trimmed().isEmpty()) {
            ui::msg().show(TranslateLine(QStringLiteral("MainaIsPavadz"), QStringLiteral("btMainitClick"),
                                         QStringLiteral("Nav izvēlēta pavadzīme uz kuru mainīt !!!")));
            return;
        }
        bool ok = false;
        // The box is editable, so its text may be something the user typed. The key is what stands
        // before the first bar: "1234 | 05.02" gives 1234, and a bare "1234" is accepted too.
        const int isn = t.section(QLatin1Char('|'), 0, 0).trimmed().toInt(&ok);
        if (!ok) {
            ui::msg().show(TranslateLine(QStringLiteral("Apmaksas"), QStringLiteral("VeselsSkaitlis1"),
                                         QStringLiteral("'%1' nav derīgs vesels skaitlis"),
                                         {t.section(QLatin1Char('|'), 0, 0)}));
            return;
        }
        // A refusal comes back as text and a failure as an exception; after either, and after
        // success, the window stays open until it is closed by hand.
        try {
            const QString atteikums =
                PartvietotPiesaisti(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), PiesaistesISN, isn);
            if (!atteikums.isEmpty()) ui::msg().show(atteikums);
        } catch (const std::exception& e) {
            MyErrorHandle(Sesija, QStringLiteral("TMainaIsPavadz::btMainitClick"),
                          QString::fromUtf8(e.what()));
        }
    }

protected:
    void activated() override { ieladet(); }
};

} // namespace

// Calculated fields are declared before the sets are opened. The O_APMPAV handler needs only its
// own record and is set here, whereas the one for qParadi needs the connection and the payment's
// side, so TApmaksas sets it.
TApmaksasDati::TApmaksasDati() {
    qParadi.addCalcField(QStringLiteral("PzSumma"), db::FieldType::Real);
    qParadi.addCalcField(QStringLiteral("ParadSum"), db::FieldType::Real);
    qParadi.addCalcField(QStringLiteral("ShValutasSumma"), db::FieldType::Real);
    qParadi.addCalcField(QStringLiteral("ParadSumValuta"), db::FieldType::Real);
    qParadi.addCalcField(QStringLiteral("ShPasutijums"), db::FieldType::Text, 1);
    O_APMPAV.addCalcField(QStringLiteral("PASUTFLAG"), db::FieldType::Text, 2);
    // A link to an order, PASUTIJUMS equal to "T", shows "+"; others get two blanks, so the cell
    // is never null.
    O_APMPAV.onCalcFields = [](db::DataSet& d) {
        d.field(u"PASUTFLAG")
            .setValue(d.field(u"PASUTIJUMS").asString() == QLatin1String("T") ? QStringLiteral("+")
                                                                              : QStringLiteral("  "));
    };
}

// The order of the steps matters. Widgets come first, then the data sets with their handlers, then
// the signals. After that the saved sorting is read and the filter dialog is made, since the first
// MakeO_APMAKSSQL uses both. That load also runs afterScroll, which fills the entry panel, so the
// whole panel must exist by then.
TApmaksas::TApmaksas(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("TApmaksas")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Pavadzīmju apmaksas"));
    resize(1100, 700);
    auto* vl = new QVBoxLayout(this);
    Lapas = new QTabWidget(this);
    Lapas->setObjectName(QStringLiteral("Apmaksas"));
    vl->addWidget(Lapas);

    // payments tab
    auto* izdaritas = new QWidget(Lapas);
    izdaritas->setObjectName(QStringLiteral("Izdaritas"));
    Lapas->addTab(izdaritas, QStringLiteral("Izdarī&tās apmaksas"));
    auto* il = new QVBoxLayout(izdaritas);
    auto* rikjosla = new QHBoxLayout;
    il->addLayout(rikjosla);
    BtNew = poga(izdaritas, rikjosla, "BtNew", QStringLiteral("&Jauns"));
    BtEdit = poga(izdaritas, rikjosla, "BtEdit", QStringLiteral("&Labot"));
    BtDelete = poga(izdaritas, rikjosla, "BtDelete", QStringLiteral("&Dzēst"));
    BtSave = poga(izdaritas, rikjosla, "BtSave", QStringLiteral("&Saglabāt"));
    BtParpalikums = poga(izdaritas, rikjosla, "BtParpalikums", QStringLiteral("Pārpalikuma izlie&tošana"));
    BtInfo = poga(izdaritas, rikjosla, "BtInfo", QStringLiteral("Citas ziņas"));
    BtFiltrs = poga(izdaritas, rikjosla, "BtFiltrs", QStringLiteral("&Atlasīt"));
    BtMeklet = poga(izdaritas, rikjosla, "BtMeklet", QStringLiteral("&Meklēt"));
    btDown = poga(izdaritas, rikjosla, "btDown", QStringLiteral("Nākošie"));
    btUp = poga(izdaritas, rikjosla, "btUp", QStringLiteral("Iepriekšējie"));
    BtClose = poga(izdaritas, rikjosla, "BtClose", QStringLiteral("A&izvērt"));
    rikjosla->addStretch(1);

    auto* panelis = new QGridLayout;
    il->addLayout(panelis);
    APMAKS_DAT = new QDateEdit(izdaritas);
    APMAKS_DAT->setObjectName(QStringLiteral("APMAKS_DAT"));
    APMAKS_DAT->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    // QDateEdit cannot be empty, but it shows the special text at its minimum date. NullesDiena
    // therefore stands for "no date" and appears blank; raditIevadi and nolasitIevadi translate it
    // both ways.
    APMAKS_DAT->setMinimumDate(NullesDiena());
    APMAKS_DAT->setSpecialValueText(QStringLiteral(" "));
    APMAKS_DOK = lauks(izdaritas, "APMAKS_DOK");
    ShIdKods = lauks(izdaritas, "ShIdKods");
    APMAKS_SUM = lauks(izdaritas, "APMAKS_SUM");
    PARPALIKUM = lauks(izdaritas, "PARPALIKUM", true);
    VALUTA = lauks(izdaritas, "VALUTA");
    VAL_SUMMA = lauks(izdaritas, "VAL_SUMMA", true);
    shKlients = lauks(izdaritas, "shKlients", true);
    shAgents = lauks(izdaritas, "shAgents", true);
    shNodala = lauks(izdaritas, "shNodala", true);
    SanemtsIzrakstits =
        new ui::RadioGroup(izdaritas, QStringLiteral("SanemtsIzrakstits"), QStringLiteral("Ko apmaksā :"),
                           {QStringLiteral("Saņemšanu"), QStringLiteral("Izrakstīšanu")}, 2);
    ISAPMAKSVEIDS = new QComboBox(izdaritas);
    ISAPMAKSVEIDS->setObjectName(QStringLiteral("ISAPMAKSVEIDS"));
    chkAvanss = new QCheckBox(QStringLiteral("Avanss"), izdaritas);
    chkAvanss->setObjectName(QStringLiteral("chkAvanss"));
    auto uzraksts = [&](const QString& t, int r, int k) {
        panelis->addWidget(new QLabel(t, izdaritas), r, k);
    };
    uzraksts(QStringLiteral("Apmaksas dat."), 0, 0);
    panelis->addWidget(APMAKS_DAT, 0, 1);
    uzraksts(QStringLiteral("Apmaksas Nr."), 0, 2);
    panelis->addWidget(APMAKS_DOK, 0, 3);
    uzraksts(QStringLiteral("Kods"), 0, 4);
    panelis->addWidget(ShIdKods, 0, 5);
    uzraksts(QStringLiteral("Summa"), 1, 0);
    panelis->addWidget(APMAKS_SUM, 1, 1);
    uzraksts(QStringLiteral("Pārpalikums"), 1, 2);
    panelis->addWidget(PARPALIKUM, 1, 3);
    panelis->addWidget(SanemtsIzrakstits, 0, 6, 2, 1);
    uzraksts(QStringLiteral("Valūta :"), 2, 0);
    panelis->addWidget(VALUTA, 2, 1);
    uzraksts(QStringLiteral("Summa valūtā :"), 2, 2);
    panelis->addWidget(VAL_SUMMA, 2, 3);
    uzraksts(QStringLiteral("Apmaksas veids :"), 2, 4);
    panelis->addWidget(ISAPMAKSVEIDS, 2, 5);
    panelis->addWidget(chkAvanss, 2, 6);
    auto* izvelnes = new QHBoxLayout;
    BtKlients = poga(izdaritas, izvelnes, "BtKlients", QStringLiteral("&Klients"));
    izvelnes->addWidget(shKlients, 2);
    BtAgents = poga(izdaritas, izvelnes, "BtAgents", QStringLiteral("&Aģents"));
    izvelnes->addWidget(shAgents, 1);
    BtNodala = poga(izdaritas, izvelnes, "BtNodala", QStringLiteral("&Nodaļa/Noliktava"));
    izvelnes->addWidget(shNodala, 1);
    btSummet = poga(izdaritas, izvelnes, "btSummet", QStringLiteral("Summēt iezīmētos"));
    il->addLayout(izvelnes);

    auto* dalitajs = Dalitajs = new QSplitter(izdaritas);
    il->addWidget(dalitajs, 1);
    grdO_APMAKS = new ui::Grid(dalitajs, QStringLiteral("grdO_APMAKS"));
    // The marked rows serve btSummetClick and BtDeleteClick.
    grdO_APMAKS->setMultiMark(true);
    // the payments are the list; the links of the current payment beside them may take more room
    grdO_APMAKS->setWindowList();
    grdO_APMAKS->setColumns({{"APMAKS_DAT", "Datums", 0, 0, "dd.mm.yyyy"},
                             {"APMAKS_DOK", "Dokumenta Nr."},
                             {"KLIENTS", "Klients"},
                             {"KOPA", "Kopējā apm.summa", 0, 0, "#0.00"},
                             {"PARPALIKUM", "Pārpalikums", 0, 0, "#0.00"},
                             {"APMAKS_SUM", "Sadalītā summa", 0, 0, "#0.00"},
                             {"VALSUMMA", "Valūtas summa", 0, 0, "#0.000"},
                             {"ISN", "Iekšējas Nr."}});
    GridO_APMPAV = new ui::Grid(dalitajs, QStringLiteral("GridO_APMPAV"));
    GridO_APMPAV->setColumns({{"DAT_PAVADZ", "Pavadz. datums", 0, 0, "dd.mm.yyyy"},
                              {"NR_PAVADZ", "Pavadz.Nr."},
                              {"SUMMA", "Summa", 0, 0, "#0.00"},
                              {"PASUTFLAG", "Pasūt."},
                              {"ISPAVADZ", "PZ.iekš.Nr."}});
    grdO_APMAKS->setMinimumWidth(100);
    GridO_APMPAV->setMinimumWidth(100);
    GridO_APMPAV->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* izvelne2 = new QMenu(this);
    izvelne2->setObjectName(QStringLiteral("PopupMenu2"));
    QAction* piesaistit = izvelne2->addAction(QStringLiteral("Piesaistīt citai pavadzīmei"));
    piesaistit->setObjectName(QStringLiteral("Piesaisttcitaipavadzmei1"));
    connect(piesaistit, &QAction::triggered, this, [this] { Piesaisttcitaipavadzmei1Click(); });
    connect(GridO_APMPAV, &QWidget::customContextMenuRequested, this,
            [this, izvelne2, piesaistit](const QPoint& p) {
                // only a link can be moved
                piesaistit->setEnabled(Dati.O_APMPAV.active() && !Dati.O_APMPAV.isEmpty());
                izvelne2->popup(GridO_APMPAV->viewport()->mapToGlobal(p));
            });

    // further actions: their windows come with the later payment changes, so they stay disabled
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // Each pair is an object name and a caption, and an empty pair makes a separator. The handlers
    // below and IestatitPogas find the actions by these names, so a renamed entry silently stays
    // disabled or unconnected.
    const char* darbibas[][2] = {
        {"Apmaksanosagatavotajiemmaksjumauzdevumiem1",
         "Apmaksa un eksports no sagatavotajiem maksājuma uzdevumiem"},
        {"Apmaksuimportsnobankudatiem1", "Apmaksu imports no banku datiem"},
        {"ApmaksuimportsnoHorizonRESTpieslguma1", "Apmaksu imports no HORIZON REST pieslēguma"},
        {"Kasesiemumuorderis1", "Kases ieņēmumu orderis (bez autonumura)"},
        {"Kasesiemumuorderisarautonumura1", "Kases ieņēmumu orderis (ar autonumuru)"},
        {"Kredtrins1", "Kredītrēķins"},
        {nullptr, nullptr},
        {"eksuzCHD30101", "Čeks uz CHD F"},
        {"STORNOeksuzCHD30101", "STORNO čeks uz CHD F"},
        {"eksuzOPTIMA1", "Čeks uz OPTIMA F - drošības nauda"},
        {"eksuzCHDFdrobasnauda1", "Čeks uz CHD F - drošības nauda"},
        {"STORNOuzOPTIMAdrobasnauda1", "STORNO uz OPTIMA F - drošības nauda"},
        {"STORNOuzCHDFdrobasnauda1", "STORNO uz CHD F - drošības nauda"}};
    for (const auto& d : darbibas) {
        if (!d[0]) {
            PopupMenu1->addSeparator();
            continue;
        }
        QAction* a = PopupMenu1->addAction(QString::fromUtf8(d[1]));
        a->setObjectName(QString::fromLatin1(d[0]));
        a->setEnabled(false);
    }
    if (auto* imports = PopupMenu1->findChild<QAction*>(QStringLiteral("Apmaksuimportsnobankudatiem1"))) {
        imports->setEnabled(true);
        connect(imports, &QAction::triggered, this, [this] {
            // Created once beside the register; it keeps its list while hidden.
            if (!m_bankasImports) m_bankasImports = new TApmaksasNoBankuFailiem(this, Sesija);
            // LastIsNodala changes with each saved payment, so the kept window is given the
            // current value at each opening.
            m_bankasImports->Nodala = LastIsNodala;
            // The import window is not modal, so the register learns about its postings through
            // this callback and reloads on the payment that is then current.
            m_bankasImports->PecGramatosanas = [this] { MakeO_APMAKSSQL(tekosaApmaksa(), false); };
            m_bankasImports->showNonModal();
            MakeO_APMAKSSQL(tekosaApmaksa(), false);
        });
    }
    // The names must match those in `darbibas`, for a name without an action is passed over. The
    // kind is copied into each lambda, because the table is gone once the constructor returns.
    const struct {
        const char* vards;
        CekaVeids veids;
    } ceki[] = {{"eksuzCHD30101", CekaVeids::Pardosana},
                {"STORNOeksuzCHD30101", CekaVeids::Storno},
                {"eksuzOPTIMA1", CekaVeids::DrosibasNaudaOptima},
                {"eksuzCHDFdrobasnauda1", CekaVeids::DrosibasNaudaChd},
                {"STORNOuzOPTIMAdrobasnauda1", CekaVeids::AtgrDrosibasNaudaOptima},
                {"STORNOuzCHDFdrobasnauda1", CekaVeids::AtgrDrosibasNaudaChd}};
    // grey until IestatitPogas: it enables them by the rights table and the payment on screen
    for (const auto& k : ceki)
        if (auto* a = PopupMenu1->findChild<QAction*>(QString::fromLatin1(k.vards)))
            connect(a, &QAction::triggered, this, [this, v = k.veids] { CeksCHD3010(v); });
    // `bez` true asks for an order without an automatic number. It is copied into a named capture
    // because a structured binding cannot be captured directly before C++20.
    for (const auto& [vards, bez] :
         {std::pair{"Kasesiemumuorderis1", true}, {"Kasesiemumuorderisarautonumura1", false}})
        if (auto* a = PopupMenu1->findChild<QAction*>(QString::fromLatin1(vards))) {
            a->setEnabled(true);
            connect(a, &QAction::triggered, this, [this, bez = bez] {
                TKasesIenOrderis* o = GetKasesIenOrderisForm(this, Sesija);
                o->AizpilditNoApmaksas(m_ievade, bez);
                o->Radit();
            });
        }
    if (auto* kredits = PopupMenu1->findChild<QAction*>(QStringLiteral("Kredtrins1"))) {
        kredits->setEnabled(true);
        connect(kredits, &QAction::triggered, this, [this] {
            // The report is given the same three limits as the register: the filter, the
            // approved-only rule and the user's departments. It cannot show payments that the list
            // would withhold for one of them.
            TPrKreditRekApmaksas f(*Sesija.ZOVADE_DB);
            f.Filtrs = ApmaksasFiltrs->filtrs();
            f.Lietotajs.tikaiApstiprinatas = Sesija.DRIKST_BLACK;
            f.Lietotajs.nodalas = Sesija.LietotajaNodalas;
            f.QuickRep1.preview(this);
        });
    }
    if (auto* horizon =
            PopupMenu1->findChild<QAction*>(QStringLiteral("ApmaksuimportsnoHorizonRESTpieslguma1"))) {
        horizon->setEnabled(true);
        connect(horizon, &QAction::triggered, this, [this] {
            TApmaksHorizonRest* h = GetApmaksHorizonRest(this, Sesija);
            h->Nodala = LastIsNodala;
            h->showModal();
            MakeO_APMAKSSQL(tekosaApmaksa(), false);
        });
    }
    if (auto* uzdevumi =
            PopupMenu1->findChild<QAction*>(QStringLiteral("Apmaksanosagatavotajiemmaksjumauzdevumiem1"))) {
        connect(uzdevumi, &QAction::triggered, this, [this] {
            // Made at the first use and kept; the window is modal, and the register is read again
            // afterwards whatever its result was.
            if (!m_maksUzdevumi) m_maksUzdevumi = new TMaksUzdevumuAtlase(this, Sesija);
            m_maksUzdevumi->showModal();
            MakeO_APMAKSSQL(tekosaApmaksa(), false);
        });
    }
    izdaritas->setContextMenuPolicy(Qt::CustomContextMenu);
    grdO_APMAKS->setContextMenuPolicy(Qt::CustomContextMenu);
    auto raditIzvelni = [this](QWidget* w) {
        connect(w, &QWidget::customContextMenuRequested, this,
                [this, w](const QPoint& p) { PopupMenu1->popup(w->mapToGlobal(p)); });
    };
    raditIzvelni(izdaritas);
    raditIzvelni(grdO_APMAKS);

    // unpaid documents tab
    auto* paradi = new QWidget(Lapas);
    paradi->setObjectName(QStringLiteral("Paradi"));
    Lapas->addTab(paradi, QStringLiteral("&Neapmaksātās pavadzīmes"));
    auto* pl = new QHBoxLayout(paradi);
    auto* kreisa = new QVBoxLayout;
    pl->addLayout(kreisa, 1);
    grdParaduList = new ui::Grid(paradi, QStringLiteral("grdParaduList"));
    // The marked rows are what iezimetasRindas returns: the documents a payment may be limited to.
    grdParaduList->setMultiMark(true);
    grdParaduList->setColumns({{"KLIENTS", "Klients"},
                               {"ShPasutijums", "Pasūt."},
                               {"NR_PAVADZ", "P/Z Nr."},
                               {"PZ_SERIJA", "Sērija"},
                               {"DAT_SANEM", "P/Z datums", 0, 0, "dd.mm.yyyy"},
                               {"KOPSUMMA", "P/Z summa", 0, 0, "#0.00"},
                               {"APMAKS_SUM", "Apm.summa", 0, 0, "#0.00"},
                               {"ParadSum", "Parāda summa", 0, 0, "#0.00"},
                               {"ParadSumValuta", "Parāds valūtā", 0, 0, "#0.00"},
                               {"APM_LIDZ", "Apm.līdz", 0, 0, "dd.mm.yyyy"},
                               {"CITAS_18", "Transp. PVN", 0, 0, "#0.00"},
                               {"ShValutasSumma", "P/Z summa valūtā", 0, 0, "#0.00"},
                               {"NODALA", "Nodaļa"}});
    kreisa->addWidget(grdParaduList, 1);
    auto* bilance = new QGridLayout;
    kreisa->addLayout(bilance);
    lbSakAtlikums = new QLabel(paradi);
    lbPavSumma = new QLabel(paradi);
    lbApmaksats = new QLabel(paradi);
    lbAtlikums = new QLabel(paradi);
    lbAtlasitaSumma = new QLabel(paradi);
    lbSakAtlikums->setObjectName(QStringLiteral("lbSakAtlikums"));
    lbPavSumma->setObjectName(QStringLiteral("lbPavSumma"));
    lbApmaksats->setObjectName(QStringLiteral("lbApmaksats"));
    lbAtlikums->setObjectName(QStringLiteral("lbAtlikums"));
    lbAtlasitaSumma->setObjectName(QStringLiteral("lbAtlasitaSumma"));
    // named: a client's balance, not the goods' stock the same words mean elsewhere
    auto* sakAtlikumsTeksts = new QLabel(QStringLiteral("Sākotnējais atlikums uz :"), paradi);
    sakAtlikumsTeksts->setObjectName(QStringLiteral("lbSakAtlikumsTeksts"));
    bilance->addWidget(sakAtlikumsTeksts, 0, 0);
    bilance->addWidget(lbSakAtlikums, 0, 1);
    bilance->addWidget(new QLabel(QStringLiteral("Pavadzīmju summa :"), paradi), 1, 0);
    bilance->addWidget(lbPavSumma, 1, 1);
    bilance->addWidget(new QLabel(QStringLiteral("Apmaksāts :"), paradi), 2, 0);
    bilance->addWidget(lbApmaksats, 2, 1);
    auto* atlikumsTeksts = new QLabel(QStringLiteral("Atlikums :"), paradi);
    atlikumsTeksts->setObjectName(QStringLiteral("lbAtlikumsTeksts"));
    bilance->addWidget(atlikumsTeksts, 3, 0);
    bilance->addWidget(lbAtlikums, 3, 1);
    bilance->addWidget(new QLabel(QStringLiteral("Atlasītā summa"), paradi), 0, 2);
    bilance->addWidget(lbAtlasitaSumma, 0, 3);
    auto* laba = new QVBoxLayout;
    pl->addLayout(laba);
    rdApstNeapst = new ui::RadioGroup(
        paradi, QStringLiteral("rdApstNeapst"), QStringLiteral("Pavadzīmju veids"),
        {QStringLiteral("Visas"), QStringLiteral("Apstiprinātās"), QStringLiteral("Neapstiprinātās")});
    rdApstNeapst->setItemIndex(0);
    rdNodaluAtlase =
        new ui::RadioGroup(paradi, QStringLiteral("rdNodaluAtlase"), QStringLiteral("Nodaļu atlase"),
                           {QStringLiteral("Visas"), QStringLiteral("Tikai atlasītās")});
    rdNodaluAtlase->setItemIndex(0);
    chkVisuKlGrupu = new QCheckBox(QStringLiteral("Rādīt visu klientu grupu"), paradi);
    chkVisuKlGrupu->setObjectName(QStringLiteral("chkVisuKlGrupu"));
    chkAriPasutijumus = new QCheckBox(QStringLiteral("Rādīt arī pasūtījumus"), paradi);
    chkAriPasutijumus->setObjectName(QStringLiteral("chkAriPasutijumus"));
    laba->addWidget(rdApstNeapst);
    laba->addWidget(rdNodaluAtlase);
    laba->addWidget(chkVisuKlGrupu);
    laba->addWidget(chkAriPasutijumus);
    laba->addStretch(1);

    // data sets
    db::Connection& c = *Sesija.ZOVADE_DB;
    Dati.O_APMAKS.setConnection(c);
    Dati.O_APMPAV.setConnection(c);
    Dati.qParadi.setConnection(c);
    // The parameter is filled in afterScroll, which closes and reopens this set for each payment
    // the cursor reaches.
    Dati.O_APMPAV.setSelectSql(QStringLiteral("SELECT * FROM O_APMPAV WHERE ISAPMAKS = :ISN ORDER BY ISN"));
    // Brings the rest of the window in line with the current row: the links are reopened for it,
    // the whole payment is read into m_ievade, and the panel is redrawn. The payment comes from
    // the database because m_ievade needs more than the list's columns.
    Dati.O_APMAKS.afterScroll = [this](db::DataSet&) {
        // While a payment is being entered m_ievade holds unsaved input, which a move of the
        // cursor must not overwrite.
        if (m_stavoklis != Stavoklis::Skatit) return;
        Dati.O_APMPAV.close();
        Dati.O_APMPAV.setParam(QStringLiteral("ISN"), tekosaApmaksa());
        try {
            Dati.O_APMPAV.open();
        } catch (const std::exception& e) {
            MyErrorHandle(Sesija, QStringLiteral("TApmaksas::O_APMPAV"), QString::fromUtf8(e.what()));
        }
        if (GridO_APMPAV->dataSet() != &Dati.O_APMPAV) GridO_APMPAV->bind(Dati.O_APMPAV);
        if (const auto a = LasitApmaksu(*Sesija.ZOVADE_DB, tekosaApmaksa()))
            m_ievade = *a;
        else
            m_ievade = Apmaksa();
        raditIevadi();
    };
    // Works out the amounts of one unpaid document as the list reads it. It uses m_ievade.puse, so
    // the side must be right before the list is opened.
    Dati.qParadi.onCalcFields = [this](db::DataSet& d) {
        const ParadaRinda r = aprekinamaRinda(d);
        d.field(u"PzSumma").setValue(r.pzSumma());
        d.field(u"ParadSum").setValue(r.paradSumma());
        const ValutasSummas v = ParadaValutasSummas(*Sesija.ZOVADE_DB, r, m_ievade.puse);
        // A missing currency amount is stored as null and leaves the cell empty, so it cannot be
        // taken for a debt of zero.
        d.field(u"ShValutasSumma").setValue(v.summa ? db::Value(*v.summa) : db::Value());
        d.field(u"ParadSumValuta").setValue(v.parads ? db::Value(*v.parads) : db::Value());
        d.field(u"ShPasutijums").setValue(r.flag == 2 ? QStringLiteral("+") : QString());
    };
    // Returning no colour keeps the grid's own. The surplus alone decides, and the setting can
    // switch the colouring off altogether.
    grdO_APMAKS->textColour = [this](const db::DataSet& ds, int row,
                                     const QString&) -> std::optional<QColor> {
        if (!Sesija.APMAKSCOLOR1FLAG || !IrParpalikumaKrasa(ds.value(row, u"PARPALIKUM").toDouble()))
            return std::nullopt;
        return core::colorFromBgr(Sesija.APMAKSCOLOR1);
    };
    IestatitVirsrakstuKartosanu(*grdO_APMAKS,
                                {QStringLiteral("APMAKS_DAT"), QStringLiteral("APMAKS_DOK"),
                                 QStringLiteral("APMAKS_SUM"), QStringLiteral("ISN"),
                                 QStringLiteral("PARPALIKUM")},
                                [this](const QString& f) { grdO_APMAKSTitleClick(f); });
    // Going back into the register ends an unsaved entry. The row may be the same as before, in
    // which case no scroll would be reported, so afterScroll is called directly to load the stored
    // payment over the typed values.
    grdO_APMAKS->entered = [this] {
        if (m_stavoklis != Stavoklis::Skatit) {
            m_stavoklis = Stavoklis::Skatit;
            Dati.O_APMAKS.afterScroll(Dati.O_APMAKS);
        }
        IestatitPogas();
    };
    // Three titles sort the unpaid list, each through a fixed piece of SQL in KartibaParadi; a
    // click on another title leaves both the order and the rows alone. The choice is saved with
    // the window's settings.
    grdParaduList->titleClicked = [this](const QString& f) {
        if (f == QLatin1String("KLIENTS"))
            KartibaParadi = QStringLiteral("N_KLIENT.GNOS");
        else if (f == QLatin1String("NR_PAVADZ"))
            KartibaParadi = QStringLiteral(" 4 ");
        else if (f == QLatin1String("DAT_SANEM"))
            KartibaParadi = QStringLiteral(" 3 ");
        else
            return;
        MakeParadiSQL();
    };
    // Marks are changed by clicks, so the total is worked out again after each one.
    connect(grdParaduList, &QAbstractItemView::clicked, this, [this] { AprekinatAtlasitoSummu(); });

    connect(BtNew, &QPushButton::clicked, this, [this] { BtNewClick(); });
    connect(BtEdit, &QPushButton::clicked, this, [this] { BtEditClick(); });
    connect(BtSave, &QPushButton::clicked, this, [this] { BtSaveClick(); });
    connect(BtDelete, &QPushButton::clicked, this, [this] { BtDeleteClick(); });
    connect(BtParpalikums, &QPushButton::clicked, this, [this] { BtParpalikumsClick(); });
    connect(BtKlients, &QPushButton::clicked, this, [this] { BtKlientsClick(); });
    connect(BtAgents, &QPushButton::clicked, this, [this] { BtAgentsClick(); });
    connect(BtNodala, &QPushButton::clicked, this, [this] { BtNodalaClick(); });
    connect(BtClose, &QPushButton::clicked, this, [this] { close(); });
    connect(btSummet, &QPushButton::clicked, this, [this] { btSummetClick(); });
    connect(BtFiltrs, &QPushButton::clicked, this, [this] { BtFiltrsClick(); });
    connect(BtMeklet, &QPushButton::clicked, this, [this] { BtMekletClick(); });
    connect(BtInfo, &QPushButton::clicked, this, [this] { BtInfoClick(); });
    connect(ShIdKods, &QLineEdit::editingFinished, this, [this] { ShIdKodsExit(); });
    // Enter in the date goes on to the sum; the date left by a click or Tab lets the focus go there
    connect(APMAKS_DAT, &QDateEdit::editingFinished, this, [this] {
        if (m_stavoklis != Stavoklis::Skatit && APMAKS_DAT->hasFocus()) APMAKS_SUM->setFocus();
    });
    ui::setFieldKind(APMAKS_SUM, ui::FieldKind::Number);
    connect(APMAKS_SUM, &QLineEdit::returnPressed, this, [this] { APMAKS_DOK->setFocus(); });
    connect(APMAKS_DOK, &QLineEdit::returnPressed, this, [this] { BtKlients->setFocus(); });
    ui::enterMovesOn(VALUTA);
    // the number and the currency take no more than their columns hold
    if (Sesija.ZOVADE_DB)
        ui::limitToColumns(*Sesija.ZOVADE_DB,
                           {{APMAKS_DOK, "O_APMAKS.APMAKS_DOK"}, {VALUTA, "O_APMAKS.VALUTA"}});
    // activated comes only from a choice by the user, so filling the box from code does not get
    // here. A kind with AVANSS set to "T" ticks the advance box of a new payment; choosing another
    // kind afterwards does not untick it.
    connect(ISAPMAKSVEIDS, &QComboBox::activated, this, [this](int i) {
        if (m_stavoklis != Stavoklis::Jauns) return;
        const int k = ISAPMAKSVEIDS->itemData(i).toInt();
        if (GetNotUseString(Sesija, QStringLiteral("O_APMKONTI"), k, QStringLiteral("AVANSS")) ==
            QLatin1String("T"))
            chkAvanss->setChecked(true);
    });
    // Key 0 means "the payment now current". It will hardly be on the other page, in which case
    // the cursor goes to the first row there.
    connect(btDown, &QPushButton::clicked, this, [this] {
        ++Lapa;
        MakeO_APMAKSSQL(0, false);
    });
    connect(btUp, &QPushButton::clicked, this, [this] {
        if (Lapa > 1) --Lapa;
        MakeO_APMAKSSQL(0, false);
    });
    // The entry is read back before the title and the debts are built, since both depend on
    // m_ievade. Leaving the tab restores the plain title, once activated() has recorded it.
    connect(Lapas, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 1) {
            nolasitIevadi();
            setWindowTitle(m_bazesVirsraksts + QStringLiteral(" \\ ") +
                           m_ievade.datums.toString("dd.MM.yyyy") + QLatin1Char('-') + m_ievade.dok +
                           QLatin1Char('-') + shKlients->text());
            grdParaduList->setFocus();
            AtjaunotParadus();
            AprekinatAtlasitoSummu();
        } else if (!m_bazesVirsraksts.isEmpty()) {
            setWindowTitle(m_bazesVirsraksts);
        }
    });
    rdApstNeapst->clicked = [this](int) { AtjaunotParadus(); };
    rdNodaluAtlase->clicked = [this](int) { AtjaunotParadus(); };
    // Until the list has been opened there is nothing to refresh; switching to the tab reads it
    // with the box as it then stands.
    connect(chkVisuKlGrupu, &QCheckBox::clicked, this, [this] {
        if (Dati.qParadi.active()) AtjaunotParadus();
    });
    connect(chkAriPasutijumus, &QCheckBox::clicked, this, [this] {
        if (Dati.qParadi.active()) AtjaunotParadus();
    });

    TranslateForm(this);
    // The three rights are read once here and kept for IestatitPogas, which combines them with the
    // state and the payment on screen.
    m_tEdit = IrTiesibas(Sesija, QString::fromLatin1(ApmaksuTiesibas), 1);
    m_tNew = IrTiesibas(Sesija, QString::fromLatin1(ApmaksuTiesibas), 2);
    m_tDelete = IrTiesibas(Sesija, QString::fromLatin1(ApmaksuTiesibas), 3);
    ieladetReg();
    ApmaksasFiltrs = new TApmaksasFiltrs(this, Sesija);
    ApmaksasMeklet = new TApmaksasMeklet(this, Sesija);
    ApmaksasCitasZinas = new TApmaksasCitasZinas(this, Sesija);
    RaditAtlaseAtsk(this, *Sesija.ZOVADE_DB, Sesija.LietotajaDati());
    // the kinds come before the list: the first payment shown must find its own kind in the box
    aizpilditVeidus(0);
    MakeO_APMAKSSQL(0, false);
    // The approved documents are fixed as the only choice. The register and the credit report get
    // the same limit through tikaiApstiprinatas, so the two tabs agree.
    if (Sesija.DRIKST_BLACK) {
        rdApstNeapst->setItemIndex(1);
        rdApstNeapst->setEnabled(false);
    }
}

TApmaksas::~TApmaksas() {
    saglabatReg();
}

// The saved layouts are applied once the constructor has defined the columns they refer to.
void TApmaksas::created() {
    grdO_APMAKS->restoreLayout();
    GridO_APMPAV->restoreLayout();
    grdParaduList->restoreLayout();
    Lapas->setCurrentIndex(0);
    grdO_APMAKS->setFocus();
    IestatitPogas();
}

// May run many times. The base title is therefore taken only once, since later the title may carry
// a payment's date, number and client. The names are looked up again each time because they could
// have been changed in another window.
void TApmaksas::activated() {
    if (m_bazesVirsraksts.isEmpty()) m_bazesVirsraksts = windowTitle();
    if (!m_nakamaisDatums.isValid()) m_nakamaisDatums = core::today();
    raditNosaukumus();
    // the fields a payment needs are painted in the user's mandatory-field colour
    IekrasotObligatos(Sesija.ObligatoLaukuKrasa,
                      {APMAKS_DAT, APMAKS_SUM, APMAKS_DOK, shNodala, shKlients, shAgents});
}

void TApmaksas::ieladetReg() {
    reg::RegKey r;
    // Without a saved key the defaults stay as they are.
    if (!r.openKey(apmAtslega, false)) return;
    Kartiba = r.readString(QStringLiteral("Kartiba"));
    KartibaParadi = r.readString(QStringLiteral("KartibaParadi"));
    // The last department and agent are taken only as a pair. A stored 0 becomes 1, so that a new
    // payment does not start with key 0.
    if (r.valueExists(QStringLiteral("LastIsNodala")) && r.valueExists(QStringLiteral("LastIsAgents"))) {
        LastIsNodala = r.readInteger(QStringLiteral("LastIsNodala"));
        LastIsAgents = r.readInteger(QStringLiteral("LastIsAgents"));
        if (LastIsNodala == 0) LastIsNodala = 1;
        if (LastIsAgents == 0) LastIsAgents = 1;
    }
    if (r.valueExists(QStringLiteral("VisuKlGrupu")))
        chkVisuKlGrupu->setChecked(r.readBool(QStringLiteral("VisuKlGrupu")));
    // The three sizes are used only together. The register gets at least 200 and the links at
    // least 100: a window 1100 wide with 700 stored splits into 700 and 400, and with 150 stored
    // into 200 and 900.
    if (r.valueExists(QStringLiteral("Height")) && r.valueExists(QStringLiteral("Width")) &&
        r.valueExists(QStringLiteral("grdO_APMAKSWidth"))) {
        resize(r.readInteger(QStringLiteral("Width")), r.readInteger(QStringLiteral("Height")));
        const int platums = std::max(200, r.readInteger(QStringLiteral("grdO_APMAKSWidth")));
        Dalitajs->setSizes({platums, std::max(100, width() - platums)});
    }
}

// Runs from the destructor, while the grids and the check box still exist as its children.
// LastIsNodala and LastIsAgents come from the last payment that passed the checks in BtSaveClick.
void TApmaksas::saglabatReg() {
    reg::RegKey r;
    if (!r.openKey(apmAtslega, true)) return;
    r.writeString(QStringLiteral("Kartiba"), Kartiba);
    r.writeString(QStringLiteral("KartibaParadi"), KartibaParadi);
    r.writeInteger(QStringLiteral("LastIsNodala"), LastIsNodala);
    r.writeInteger(QStringLiteral("LastIsAgents"), LastIsAgents);
    r.writeBool(QStringLiteral("VisuKlGrupu"), chkVisuKlGrupu->isChecked());
    r.writeInteger(QStringLiteral("Height"), height());
    r.writeInteger(QStringLiteral("Width"), width());
    r.writeInteger(QStringLiteral("grdO_APMAKSWidth"), grdO_APMAKS->width());
    grdO_APMAKS->saveLayout();
    GridO_APMPAV->saveLayout();
    grdParaduList->saveLayout();
}

// Returns 0 when the list is closed, empty or without a current row, so callers can use 0 as "no
// payment" without testing the data set themselves.
int TApmaksas::tekosaApmaksa() {
    db::DataSet& ds = Dati.O_APMAKS;
    if (!ds.active() || ds.isEmpty() || ds.row() < 0) return 0;
    return ds.field(u"ISN").asInt();
}

// Rebuilds the register and puts the cursor on payment `isn`, where 0 means the present one.
// `paplasinat` is meant for a payment just saved: it is looked for beyond the rows already read,
// and if it is absent the filter moves to its date. A repeat of the loop either lowers Lapa or
// clears `paplasinat`, so the loop ends.
void TApmaksas::MakeO_APMAKSSQL(int isn, bool paplasinat) {
    for (;;) {
        // The current key has to be taken before the set is closed below.
        if (isn == 0) isn = tekosaApmaksa();
        // An entry in progress is given up here. The state must be back to viewing before
        // afterScroll runs, or the handler would return at once and leave the panel unchanged.
        m_stavoklis = Stavoklis::Skatit;
        IestatitPogas();
        db::DataSet& ds = Dati.O_APMAKS;
        ds.close();
        db::Connection& c = *Sesija.ZOVADE_DB;
        // a rebuild ends the pending work of the shared transaction
        if (c.shared().active()) {
            db::SaveScope s(c);
            s.commit();
        }
        // The filter dialog owns the filter; Filtrs is a copy taken afresh in each pass.
        Filtrs = ApmaksasFiltrs->filtrs();
        ApmaksuLietotajs u;
        u.tikaiApstiprinatas = Sesija.DRIKST_BLACK;
        u.nodalas = Sesija.LietotajaNodalas;
        const SqlTeksts t = ApmaksuSarakstaSql(Filtrs, u, Kartiba, Lapa);
        atvertSarakstu(Sesija, ds, t, QStringLiteral("TApmaksas::MakeO_APMAKSSQL"),
                       TranslateLine(QStringLiteral("TApmaksas"), QStringLiteral("MakeO_APMAKSSQL_M1"),
                                     QStringLiteral("Kaut kas nav kārtībā ar atlasi vai kārtošanu !!!\n")));
        if (grdO_APMAKS->dataSet() != &ds) grdO_APMAKS->bind(ds);
        // An empty page after the first is stepped back from. This happens when the previous page
        // was exactly full, since btDown is then still enabled: an empty page 3 leads back to page
        // 2.
        if (ds.active() && ds.isEmpty() && Lapa > 1 && !paplasinat) {
            --Lapa;
            continue;
        }
        // whether a payment beyond the first rows is in the list at all matters only to move the filter
        const bool atrasts = isn <= 0 || !ds.active() ||
                             (paplasinat ? ds.locateKey(u"ISN", isn) != db::DataSet::KeyPlace::Absent
                                         : ds.locateRead(u"ISN", isn));
        if (!atrasts) {
            // The payment is read only when the filter may be moved. Without a valid date there is
            // no day to move to, and the cursor goes to the first row.
            const std::optional<Apmaksa> a = paplasinat ? LasitApmaksu(c, isn) : std::nullopt;
            if (a && a->datums.isValid()) {
                ui::msg().show(
                    TranslateLine(QStringLiteral("Apmaksas"), QStringLiteral("MakeO_APMAKSSQL1"),
                                  QStringLiteral("Esošais filtrs tiek pārlikts uz apmaksas datumu !!!")));
                // The filter becomes the single day of the payment, and the number, department,
                // client, agent and approval limits are lifted, since one of them could still hide
                // it. The dialog is given the result because the next pass reads the filter from
                // there.
                Filtrs.visiDatumi = false;
                Filtrs.no = Filtrs.lidz = a->datums;
                Filtrs.numurs.clear();
                Filtrs.nodalas = Filtrs.klienti = Filtrs.agenti = db::Condition();
                Filtrs.apstiprinajums = 0;
                ApmaksasFiltrs->iestatit(Filtrs);
                Lapa = 1;
                paplasinat = false;
                continue;
            }
            ds.first();
        }
        break;
    }
    // Kartiba is the sort text itself: the column named in it gets the mark, and the word
    // DESCENDING turns the direction.
    for (const QString& f : {QStringLiteral("APMAKS_DAT"), QStringLiteral("KLIENTS"), QStringLiteral("KOPA"),
                             QStringLiteral("APMAKS_DOK")})
        if (Kartiba.contains(f)) grdO_APMAKS->showSortMark(f, !Kartiba.contains(QLatin1String("DESCENDING")));
    // Called by hand so that the links, the panel and the buttons are brought up to date even when
    // the list is empty or the cursor did not move.
    if (Dati.O_APMAKS.afterScroll) Dati.O_APMAKS.afterScroll(Dati.O_APMAKS);
}

// The next order depends on the clicked column and on the order in force. The current payment is
// kept if it is among the rows after the new sorting.
void TApmaksas::grdO_APMAKSTitleClick(const QString& lauks) {
    Kartiba = NakamaApmaksuKartiba(lauks, Kartiba);
    MakeO_APMAKSSQL(0, false);
}

// A fiscal receipt of the payment as it stands in the entry, saved or not.
void TApmaksas::CeksCHD3010(CekaVeids veids) {
    try {
        const Lietotajs& l = Sesija.LietotajaDati();
        // The receipt is prepared in full before it goes to the register, so a refusal or an error
        // during preparation prints nothing. Refused rights are shown as a plain message, other
        // exceptions go through MyErrorHandle, and a returned text is a failure reported by the
        // printing step.
        const QString kluda = IzsistCeku(l, SagatavotCeku(*Sesija.ZOVADE_DB, l, m_ievade, veids));
        if (!kluda.isEmpty()) ui::msg().show(kluda);
    } catch (const TiesibuAtteikums& e) {
        ui::msg().show(e.message());
    } catch (const std::exception& e) {
        MyErrorHandle(Sesija, QStringLiteral("TApmaksas::CeksCHD3010"), QString::fromUtf8(e.what()));
    }
}

// Works out which controls are usable from m_stavoklis, m_ievade, the rights and the list. Nothing
// calls it automatically when one of these changes, so a method that changes them has to call it,
// directly or through raditIevadi.
void TApmaksas::IestatitPogas() {
    const bool ievada = m_stavoklis != Stavoklis::Skatit;
    if (ievada) {
        BtNew->setEnabled(false);
        BtEdit->setEnabled(false);
        BtDelete->setEnabled(false);
        BtParpalikums->setEnabled(false);
        BtSave->setEnabled(true);
        // An existing payment keeps its sum, surplus, client code and side. nolasitIevadi follows
        // the same rule and reads the sum and the side only for a new payment.
        const bool labo = m_stavoklis == Stavoklis::Labot;
        APMAKS_SUM->setEnabled(!labo);
        PARPALIKUM->setEnabled(!labo);
        ShIdKods->setEnabled(!labo);
        SanemtsIzrakstits->setEnabled(!labo);
    } else {
        // changing and deleting act on the payment on screen: none on an empty list
        const bool irApmaksa = m_ievade.isn > 0;
        BtNew->setEnabled(m_tNew);
        BtEdit->setEnabled(m_tEdit && irApmaksa);
        BtParpalikums->setEnabled(m_tEdit && irApmaksa && m_ievade.parpalikums != 0);
        BtDelete->setEnabled(m_tDelete && irApmaksa);
        BtSave->setEnabled(false);
        for (QWidget* w :
             std::initializer_list<QWidget*>{APMAKS_SUM, PARPALIKUM, ShIdKods, SanemtsIzrakstits})
            w->setEnabled(true);
    }
    // the commands that need a payment on screen, a row of the list or another page
    const db::DataSet& saraksts = Dati.O_APMAKS;
    // A closed list counts as empty, as after a failed statement.
    const int rindas = saraksts.active() ? saraksts.count() : 0;
    const bool irMaksajums = ievada || m_ievade.isn > 0;
    BtInfo->setEnabled(irMaksajums);
    BtMeklet->setEnabled(rindas > 0);
    btSummet->setEnabled(rindas > 0);
    // A page with fewer rows than ApmaksuLapa must be the last one. A full page may be the last
    // too, which MakeO_APMAKSSQL deals with by stepping back.
    btDown->setEnabled(rindas >= ApmaksuLapa);
    btUp->setEnabled(Lapa > 1);
    for (QPushButton* b : {BtKlients, BtAgents, BtNodala})
        b->setEnabled(ievada);
    if (PopupMenu1) {
        // paying payment orders adds payments
        if (auto* uzdevumi =
                PopupMenu1->findChild<QAction*>(QStringLiteral("Apmaksanosagatavotajiemmaksjumauzdevumiem1")))
            uzdevumi->setEnabled(
                VarRakstit(Sesija.LietotajaDati(), RakstitajaVeids::Apmaksas, Darbiba::Jauns));
        for (const char* vards : {"Kasesiemumuorderis1", "Kasesiemumuorderisarautonumura1"})
            if (auto* a = PopupMenu1->findChild<QAction*>(QString::fromLatin1(vards)))
                a->setEnabled(irMaksajums);
        // a receipt writes a sale at the register: grey where the rights table refuses it
        const bool ceks =
            irMaksajums && VarRakstit(Sesija.LietotajaDati(), RakstitajaVeids::FiskalieCeki, Darbiba::Jauns);
        for (const char* vards :
             {"eksuzCHD30101", "STORNOeksuzCHD30101", "eksuzOPTIMA1", "eksuzCHDFdrobasnauda1",
              "STORNOuzOPTIMAdrobasnauda1", "STORNOuzCHDFdrobasnauda1"})
            if (auto* a = PopupMenu1->findChild<QAction*>(QString::fromLatin1(vards))) a->setEnabled(ceks);
    }
    // Read-only fields, unlike disabled ones, still let the text be selected and copied while
    // viewing.
    const bool rakstit = ievada;
    for (QLineEdit* e : {APMAKS_DOK, ShIdKods, APMAKS_SUM, VALUTA})
        e->setReadOnly(!rakstit);
    APMAKS_DAT->setReadOnly(!rakstit);
}

// Shows the names behind the keys in m_ievade. The boxes only mirror those keys: a handler that
// changes a key has to refresh its box, here or by itself.
void TApmaksas::raditNosaukumus() {
    shKlients->setText(
        GetNotUseString(Sesija, QStringLiteral("N_KLIENT"), m_ievade.klients, QStringLiteral("GNOS")));
    ShIdKods->setText(
        GetNotUseString(Sesija, QStringLiteral("N_KLIENT"), m_ievade.klients, QStringLiteral("IDKODS")));
    shNodala->setText(
        GetNotUseString(Sesija, QStringLiteral("N_DEPART"), m_ievade.nodala, QStringLiteral("GNOS")));
    shAgents->setText(
        GetNotUseString(Sesija, QStringLiteral("N_AGENTS"), m_ievade.agents, QStringLiteral("GNOS")));
}

// Writes m_ievade to the panel and is the counterpart of nolasitIevadi. Input that has not been
// read back is overwritten, so during entry the handlers call nolasitIevadi first.
void TApmaksas::raditIevadi() {
    APMAKS_DAT->setDate(m_ievade.datums.isValid() ? m_ievade.datums : NullesDiena());
    APMAKS_DOK->setText(m_ievade.dok);
    // When there is no payment to view, the sum is left blank and not shown as zero.
    APMAKS_SUM->setText(m_ievade.isn || m_stavoklis != Stavoklis::Skatit ? nauda(m_ievade.summa) : QString());
    PARPALIKUM->setText(nauda(m_ievade.parpalikums));
    VALUTA->setText(m_ievade.valuta);
    VAL_SUMMA->setText(QLocale().toString(m_ievade.valutasSumma(), 'f', 3));
    // Sides are numbered 1 and 2, the radio buttons from 0: side 2 selects the second button,
    // "Izrakstīšanu".
    SanemtsIzrakstits->setItemIndex(m_ievade.puse - 1);
    // A kind the box does not offer gives -1 and a blank box; nolasitIevadi recognises that and
    // keeps the payment's kind.
    const int i = ISAPMAKSVEIDS->findData(m_ievade.veids);
    ISAPMAKSVEIDS->setCurrentIndex(i);
    raditNosaukumus();
    IestatitPogas();
}

// Takes the panel's input into m_ievade. While viewing it does nothing, so the payment stays
// exactly as loaded and is not passed through rounding and formatted text.
void TApmaksas::nolasitIevadi() {
    if (m_stavoklis == Stavoklis::Skatit) return;
    // The day standing for "no date" becomes an invalid QDate, so the checks see a missing date
    // and not a very old one.
    m_ievade.datums = APMAKS_DAT->date() == NullesDiena() ? QDate() : APMAKS_DAT->date();
    m_ievade.dok = APMAKS_DOK->text();
    if (m_stavoklis == Stavoklis::Jauns) {
        m_ievade.summa = skaitlisNo(APMAKS_SUM->text());
        m_ievade.puse = SanemtsIzrakstits->itemIndex() + 1;
    }
    m_ievade.valuta = VALUTA->text().trimmed();
    // a box showing no kind (one the list does not offer) leaves the payment's kind as it is
    if (ISAPMAKSVEIDS->currentIndex() >= 0) m_ievade.veids = ISAPMAKSVEIDS->currentData().toInt();
}

void TApmaksas::aizpilditVeidus(int nodala) {
    AizpilditApmaksuVeidus(*Sesija.ZOVADE_DB, ISAPMAKSVEIDS, nodala);
}

// Collects the choices of the unpaid documents tab. Saving a payment and using up a surplus are
// given the same options, so they work with the same selection of documents as the list.
ParaduOpcijas TApmaksas::paraduOpcijas() const {
    ParaduOpcijas o;
    // The index is below zero when no button is chosen; that counts as the first choice, "Visas".
    o.apstiprinajums = std::max(0, rdApstNeapst->itemIndex());
    o.visaGrupa = chkVisuKlGrupu->isChecked();
    o.pasutijumi = chkAriPasutijumus->isChecked();
    o.kartiba = KartibaParadi;
    // Departments limit the list only with "Tikai atlasītās" chosen and the department dialog in
    // existence; otherwise the condition stays empty.
    if (rdNodaluAtlase->itemIndex() == 1 && AtlaseAtsk1) o.nodalas = AtlaseAtsk1->NodalaWhere;
    return o;
}

// Lists the unpaid documents of the client and side in m_ievade, so both must be current. No
// message text is given for a failing statement; the error itself is reported.
void TApmaksas::MakeParadiSQL() {
    db::DataSet& ds = Dati.qParadi;
    ds.close();
    const SqlTeksts t = ParaduSql(*Sesija.ZOVADE_DB, m_ievade.puse, m_ievade.klients, paraduOpcijas());
    atvertSarakstu(Sesija, ds, t, QStringLiteral("TApmaksas::MakeParadiSQL"), QString());
    if (grdParaduList->dataSet() != &ds) grdParaduList->bind(ds);
    if (ds.active()) ds.first();
}

// Reads the list again and shows the client's balance, which is computed from these same rows and
// therefore follows the filters on the tab.
void TApmaksas::AtjaunotParadus() {
    MakeParadiSQL();
    std::vector<ParadaRinda> rindas;
    db::DataSet& ds = Dati.qParadi;
    if (ds.active()) {
        // The balance needs the whole list, not just the rows read so far for the screen.
        ds.fetchAll();
        for (int r = 0; r < ds.count(); ++r)
            rindas.push_back(paradaRinda(ds, r));
    }
    const ParaduBilance b = AprekinatBilanci(*Sesija.ZOVADE_DB, m_ievade.klients, rindas);
    auto f = [](double v) { return QString::asprintf("%10.2f", v); };
    // a client without an opening balance has no date for it: day zero is not shown
    const bool irDatums = b.datums.isValid() && b.datums > QDate(1900, 1, 1);
    lbSakAtlikums->setText((irDatums ? b.datums.toString(QStringLiteral("dd.MM.yyyy")) : QString()) +
                           QStringLiteral("  ") + f(b.sakuma));
    lbPavSumma->setText(f(b.dokumenti));
    lbApmaksats->setText(f(b.apmaksats));
    lbAtlikums->setText(f(b.atlikums()));
}

// A closed list gives no rows, which is why BtNewClick and BtKlientsClick close it: marks made for
// another client cannot slip into the payment.
std::vector<ParadaRinda> TApmaksas::iezimetasRindas() {
    std::vector<ParadaRinda> out;
    if (!Dati.qParadi.active()) return out;
    for (int r : grdParaduList->markedRows())
        out.push_back(paradaRinda(Dati.qParadi, r));
    return out;
}

// Adds up the open debts of the marked documents: debts of 40.00 and 15.50 show 55.50. The total
// on the label is rounded once, after adding.
double TApmaksas::AprekinatAtlasitoSummu() {
    double s = 0;
    for (const ParadaRinda& r : iezimetasRindas())
        s += r.paradSumma();
    lbAtlasitaSumma->setText(QString::asprintf("%10.2f", core::roundMoney(s)));
    // Outside viewing, the marked total becomes the sum of the payment, both in m_ievade and in
    // its field.
    if (m_stavoklis != Stavoklis::Skatit) {
        m_ievade.summa = s;
        APMAKS_SUM->setText(nauda(s));
    }
    return s;
}

void TApmaksas::BtNewClick() {
    // a held firm writes no payment: told before the clerk fills a header
    if (AtteiktAizturetaFirma(*Sesija.ZOVADE_DB)) return;
    chkAvanss->setChecked(false);
    // The state is set before raditIevadi, which unlocks the fields through IestatitPogas
    // according to it.
    m_stavoklis = Stavoklis::Jauns;
    m_ievade = Apmaksa();
    // The agent and the department are carried over from the last payment that passed the checks,
    // so a run of similar payments needs less typing.
    m_ievade.agents = LastIsAgents;
    m_ievade.nodala = LastIsNodala;
    // The date comes from the payment entered before, so a batch for one day keeps that day; today
    // serves when there is none.
    m_ievade.datums = m_nakamaisDatums.isValid() ? m_nakamaisDatums : core::today();
    aizpilditVeidus(m_ievade.nodala);
    Dati.qParadi.close();
    raditIevadi();
    // raditIevadi has just written a zero sum; an empty field lets the clerk type straight into
    // it.
    APMAKS_SUM->clear();
    APMAKS_DAT->setFocus();
}

// Turns the viewed payment into an editable one. m_ievade already holds it from afterScroll, so
// nothing is read again.
void TApmaksas::BtEditClick() {
    chkAvanss->setChecked(false);
    if (tekosaApmaksa() == 0) return;
    if (AtteiktAizturetaFirma(*Sesija.ZOVADE_DB)) return;
    // A payment on a blocked day cannot be changed. One without a date has no day to test and goes
    // through.
    if (m_ievade.datums.isValid() && !DienaNavBloketa(Sesija, m_ievade.datums)) {
        ui::msg().show(TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("BtEditClick"),
                                     QStringLiteral("Datums ir bloķēts, labošanu izdarīt nedrīkst !!!")));
        return;
    }
    m_stavoklis = Stavoklis::Labot;
    // The values before editing are set aside now, because the fields are read back into m_ievade;
    // saving hands over both the old and the new ones.
    m_vecais = Maksajums::no(m_ievade);
    IestatitPogas();
    // The focus must leave the register, whose entered handler would end the editing.
    GridO_APMPAV->setFocus();
}

// Finds the client by the typed code when the field is left or Enter is pressed. An empty code
// asks nothing, and an unknown one keeps the client chosen before. Unlike BtKlientsClick it takes
// over only the client, its payment kind and its name, not the side, agent or posting defaults.
void TApmaksas::ShIdKodsExit() {
    if (m_stavoklis == Stavoklis::Skatit || ShIdKods->text().isEmpty()) return;
    db::Query q(*Sesija.ZOVADE_DB,
                QStringLiteral("SELECT ISN, ISAPMAKSVEIDS, GNOS FROM N_KLIENT WHERE IDKODS = :K"));
    // At most 30 characters of the typed code are compared.
    q.setParam(u"K", ShIdKods->text().left(30));
    q.open();
    const int k = q.eof() ? 0 : q.field(0).asInt();
    if (k < 1) {
        ui::msg().show(TranslateLine(QStringLiteral("Pasutijumi"), QStringLiteral("ShIdKodsExit2"),
                                     QStringLiteral("Klients nav atrasts !!!")));
        return;
    }
    m_ievade.klients = k;
    nemtKlientaVeidu(q.field(1).asInt());
    shKlients->setText(q.field(2).asString());
}

// The client's own payment kind replaces the chosen one only when the kind box offers it: a client
// without a kind of its own leaves the kind the clerk picked.
void TApmaksas::nemtKlientaVeidu(int veids) {
    const int i = ISAPMAKSVEIDS->findData(veids);
    if (veids == 0 || i < 0) return;
    m_ievade.veids = veids;
    ISAPMAKSVEIDS->setCurrentIndex(i);
}

void TApmaksas::BtSaveClick() {
    if (m_stavoklis == Stavoklis::Skatit) return;
    // a payment typed before a killed data reduction held the firm: said once, before its questions
    if (AtteiktAizturetaFirma(*Sesija.ZOVADE_DB)) return;
    // Takes the focus out of the field being edited, so its editingFinished handler runs first: a
    // client code just typed is looked up before the payment is checked.
    setFocus();
    nolasitIevadi();
    // The checks get the user's limits and two callbacks for messages and questions, so they can
    // talk to the user without knowing this window. Yes is the default answer.
    ParbaudesVide v;
    v.lietotajaNodalas = Sesija.LietotajaNodalas;
    v.tikaiSodien = Sesija.APMIZRTEKDIENA;
    v.pazinot = [](const QString& t) { ui::msg().show(t); };
    v.jautat = [](const QString& t) {
        return ui::msg().ask(t, QString(), ui::Yes | ui::No, ui::Yes) == ui::Yes;
    };
    bool valutaUzPavadz = false;
    db::Connection& c = *Sesija.ZOVADE_DB;
    const bool jauns = m_stavoklis == Stavoklis::Jauns;
    // An empty result means the payment passed. The checks can also answer through
    // `valutaUzPavadz`, which goes on to the saving of a new payment.
    const std::optional<Parbaude> p = ParbauditApmaksu(c, m_ievade, v, valutaUzPavadz);
    // The date is remembered for the next new payment if the checks passed or failed at a step
    // after 3. A payment stopped earlier does not change the suggested date.
    if (jauns && (!p || p->solis > 3)) m_nakamaisDatums = m_ievade.datums;
    // The field is rewritten from m_ievade, so the clerk sees the amount as it was understood:
    // unreadable text turns into zero.
    APMAKS_SUM->setText(nauda(m_ievade.summa));
    if (p) {
        ui::msg().show(p->zina);
        // The check names a widget by its object name. The entry stays open in its present state,
        // so the clerk can correct that field and save again.
        if (!p->fokuss.isEmpty())
            if (QWidget* w = findChild<QWidget*>(p->fokuss)) w->setFocus();
        return;
    }
    LastIsNodala = m_ievade.nodala;
    LastIsAgents = m_ievade.agents;
    int atslega = 0;
    if (jauns) {
        // Chooses what the payment covers. By default it is spread over all documents; the advance
        // box takes precedence over marks; with marked documents the clerk decides, Yes for these
        // only and No for all.
        SaglabasRezims r = SaglabasRezims::VisiDokumenti;
        const std::vector<ParadaRinda> iez = iezimetasRindas();
        if (chkAvanss->isChecked()) {
            r = SaglabasRezims::Avanss;
        } else if (!iez.empty()) {
            const ui::Btn a =
                ui::msg().ask(TranslateLine(QStringLiteral("TApmaksas"), QStringLiteral("btSaveQ2"),
                                            QStringLiteral("Vai apmaksāt TIKAI atlasītās "
                                                           "pavadzīmes/pasūtījumus ?")),
                              QString(), ui::Yes | ui::No | ui::Cancel, ui::Yes);
            // Cancel gives up the whole entry and not just the question: the rebuild returns to
            // viewing and loads a stored payment into the panel.
            if (a == ui::Cancel) {
                MakeO_APMAKSSQL(0, false);
                return;
            }
            if (a == ui::Yes) r = SaglabasRezims::Iezimetie;
        }
        // The key of the new payment is needed to find it in the list afterwards. On failure the
        // state is untouched, so the typed payment stays open for another attempt; RaditAtteikumu
        // returning true means the user has already been told.
        try {
            atslega = SaglabatJaunuApmaksu(c, Sesija.LietotajaDati(), m_ievade, r, iez, valutaUzPavadz,
                                           paraduOpcijas());
        } catch (const std::exception& e) {
            if (RaditAtteikumu(c, e)) return;
            ui::msg().show(TranslateLine(QStringLiteral("Apmaksas"), QStringLiteral("BtSaveClick10"),
                                         QStringLiteral("Apmaksu saglabāt neizdevās !!!")) +
                           QLatin1Char(' ') + QString::fromUtf8(e.what()));
            return;
        }
        // the list keeps the clerk's order; the new payment is found in it by its key
    } else {
        try {
            // Both versions are passed, so the writing can compare the edited payment with the one
            // the clerk started from.
            SaglabatLabotoApmaksu(c, Sesija.LietotajaDati(), m_ievade, m_vecais);
        } catch (const std::exception& e) {
            if (!RaditAtteikumu(c, e))
                MyErrorHandle(Sesija, QStringLiteral("TApmaksas::BtSaveClick"), QString::fromUtf8(e.what()));
            return;
        }
        atslega = m_ievade.isn;
    }
    chkAvanss->setChecked(false);
    m_stavoklis = Stavoklis::Skatit;
    // The saved payment may lie outside the current filter or page, hence `true`: the filter is
    // moved to its date if the list does not contain it.
    MakeO_APMAKSSQL(atslega, true);
    IestatitPogas();
    grdO_APMAKS->setFocus();
}

// Deletes the marked payments, or the current one when none is marked, after checking all their
// dates and asking once.
void TApmaksas::BtDeleteClick() {
    if (tekosaApmaksa() == 0) {
        ui::msg().show(TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("BtDeleteClick1"),
                                     QStringLiteral("Nav datu, ko dzēst !!!")));
        return;
    }
    const std::vector<qint64> atslegas = grdO_APMAKS->markedOrCurrentKeys();
    db::Connection& c = *Sesija.ZOVADE_DB;
    if (AtteiktAizturetaFirma(c)) return;
    std::vector<qint64> parbaudit = atslegas;
    // The current payment is checked as well, even when the marks are on other rows, so standing
    // on a payment of a blocked day also stops the deletion.
    parbaudit.push_back(tekosaApmaksa());
    // All dates are tested before the first deletion, so a blocked day further down the selection
    // cannot leave the job half done. The dates come from the database and not from the list,
    // which may be older.
    for (qint64 k : parbaudit) {
        const std::optional<Apmaksa> a = LasitApmaksu(c, int(k));
        if (a && a->datums.isValid() && !DienaNavBloketa(Sesija, a->datums)) {
            ui::msg().show(TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("BtDeleteClick12"),
                                         QStringLiteral("Datums ir bloķēts, dzēšanu izdarīt nedrīkst !!!")));
            return;
        }
    }
    // No is the default answer, so a stray Enter deletes nothing.
    if (ui::msg().ask(TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("BtDeleteClick4"),
                                    QStringLiteral("Vai tiešām vēlaties dzēst šo ierakstu ?")),
                      QString(), ui::Yes | ui::No, ui::No) != ui::Yes) {
        IestatitPogas();
        return;
    }
    try {
        // The first failure ends the loop and the remaining payments are not tried. The register
        // is rebuilt in either case and shows what the database then holds.
        for (qint64 k : atslegas)
            DzestApmaksu(c, Sesija.LietotajaDati(), int(k));
    } catch (const std::exception& e) {
        if (!RaditAtteikumu(c, e))
            ui::msg().show(TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("BtDeleteClick3"),
                                         QStringLiteral("Dzēšana netiks izdarīta !!!")) +
                           QString::fromUtf8(e.what()));
    }
    MakeO_APMAKSSQL(0, false);
    IestatitPogas();
}

// Spreads what is left of the current payment over unpaid documents and returns to the same
// payment, whose surplus and links are then read again.
void TApmaksas::BtParpalikumsClick() {
    const int isn = tekosaApmaksa();
    if (AtteiktAizturetaFirma(*Sesija.ZOVADE_DB)) return;
    const std::vector<ParadaRinda> iez = iezimetasRindas();
    bool tikaiIez = false;
    // The question is asked only when the answer can matter: documents are marked, the list is not
    // widened to the client group, and the surplus is positive. Otherwise `tikaiIez` stays false.
    if (!iez.empty() && !chkVisuKlGrupu->isChecked() && m_ievade.parpalikums > 0)
        tikaiIez = ui::msg().ask(TranslateLine(QStringLiteral("TApmaksas"), QStringLiteral("btParpalikumQ1"),
                                               QStringLiteral("Vai apmaksāt TIKAI atlasītās pavadzīmes ?")),
                                 QString(), ui::Yes | ui::No, ui::Yes) == ui::Yes;
    try {
        const QString atteikums = IzlietotParpalikumu(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), isn,
                                                      tikaiIez, iez, paraduOpcijas());
        if (!atteikums.isEmpty()) ui::msg().show(atteikums);
    } catch (const std::exception& e) {
        ui::msg().show(TranslateLine(QStringLiteral("Apmaksas"), QStringLiteral("BtParpalikumsClick3"),
                                     QStringLiteral("Apmaksu pārpalikumu saglabāt neizdevās !!! \n")) +
                       QString::fromUtf8(e.what()));
    }
    chkAvanss->setChecked(false);
    MakeO_APMAKSSQL(isn, false);
    IestatitPogas();
    grdO_APMAKS->setFocus();
}

void TApmaksas::BtKlientsClick() {
    if (m_stavoklis == Stavoklis::Skatit) return;
    // raditIevadi below redraws the whole panel, so the typed date, number and currency are first
    // saved into m_ievade.
    nolasitIevadi();
    const int k = PickKey(Window("n_klientSaraksts"), this, m_ievade.klients);
    // A result of 0 or less means that no client was picked, and the present one stays.
    if (k > 0) m_ievade.klients = k;
    db::Query q(
        *Sesija.ZOVADE_DB,
        QStringLiteral("SELECT GNOS, PIRCEJS, ISAPMAKSVEIDS, ISKLAGENTS, QUIVOAPMTIPS, QUIVOAPMPAMATS FROM "
                       "N_KLIENT WHERE ISN = :ISN"));
    q.setParam(u"ISN", m_ievade.klients);
    q.open();
    if (!q.eof()) {
        // A client with PIRCEJS "T" buys from the firm, so the payment is for issued documents,
        // side 2; for others it is side 1, received documents.
        m_ievade.puse = q.field(1).asString() == QLatin1String("T") ? 2 : 1;
        // the client's posting defaults fill in, never blank what was chosen before
        if (!q.field(4).asString().isEmpty()) m_ievade.quivoTips = q.field(4).asString();
        if (!q.field(5).asString().isEmpty()) m_ievade.quivoPamats = q.field(5).asString();
        nemtKlientaVeidu(q.field(2).asInt());
        const int ag = q.field(3).asInt();
        // Keys 0 and 1 do not count as an agent of the client's own, so the agent already in the
        // payment is kept.
        if (ag != 0 && ag != 1) m_ievade.agents = ag;
    }
    Dati.qParadi.close();
    // The typed sum is set aside and put back as text. raditIevadi would otherwise write the
    // amount anew and turn a field still empty into a zero.
    const QString summa = APMAKS_SUM->text();
    raditIevadi();
    APMAKS_SUM->setText(summa);
}

// Only the agent changes here, so its box alone is refreshed and the rest of the panel is not
// redrawn.
void TApmaksas::BtAgentsClick() {
    if (m_stavoklis == Stavoklis::Skatit) return;
    nolasitIevadi();
    const int k = PickKey(Window("AgentiSar"), this, m_ievade.agents);
    if (k > 0) m_ievade.agents = k;
    shAgents->setText(
        GetNotUseString(Sesija, QStringLiteral("N_AGENTS"), m_ievade.agents, QStringLiteral("GNOS")));
}

void TApmaksas::BtNodalaClick() {
    if (m_stavoklis == Stavoklis::Skatit) return;
    nolasitIevadi();
    const int k = ramis::IzveletiesNodalu(this, Sesija, m_ievade.nodala);
    // Nothing was picked: the department and the list of kinds stay as they were.
    if (k == 0) return;
    m_ievade.nodala = k;
    shNodala->setText(GetNotUseString(Sesija, QStringLiteral("N_DEPART"), k, QStringLiteral("GNOS")));
    // The kinds offered depend on the department. The chosen kind is selected again after the
    // refill; if the new department lacks it, the box goes blank and m_ievade keeps the kind.
    const int veids = m_ievade.veids;
    aizpilditVeidus(k);
    ISAPMAKSVEIDS->setCurrentIndex(ISAPMAKSVEIDS->findData(veids));
}

// Adds the distributed part and the surplus of each marked payment, which together make its full
// amount: 80 distributed and 20 left over count as 100. The total appears as the caption of the
// button itself.
void TApmaksas::btSummetClick() {
    const std::vector<int> rindas = grdO_APMAKS->markedRows();
    if (rindas.empty()) {
        ui::msg().show(TranslateLine(QStringLiteral("o_pavadz"), QStringLiteral("btSummetClick"),
                                     QStringLiteral("Nav iezīmēti ieraksti summēšanai !!!")));
        return;
    }
    double s = 0;
    for (int r : rindas)
        s += Dati.O_APMAKS.value(r, u"APMAKS_SUM").toDouble() +
             Dati.O_APMAKS.value(r, u"PARPALIKUM").toDouble();
    btSummet->setText(QStringLiteral("Summa=") + nauda(s));
}

void TApmaksas::BtFiltrsClick() {
    // The key is taken before the dialog, so the same payment can be found again if the new filter
    // still shows it.
    const int isn = tekosaApmaksa();
    // The dialog offers the payment kinds of the department of the payment on screen.
    ApmaksasFiltrs->aizpilditVeidus(m_ievade.nodala);
    ApmaksasFiltrs->showModal(this);
    // Page numbers of the old filter mean nothing under a new one. The list is rebuilt however the
    // dialog was closed.
    Lapa = 1;
    MakeO_APMAKSSQL(isn, false);
}

void TApmaksas::BtMekletClick() {
    if (ApmaksasMeklet->showModal(this) == QDialog::Accepted) {
        // A positive result is the key of a payment to go to, and 0 means that nothing matched and
        // is reported; a negative result is passed over in silence.
        const int isn = ApmaksasMeklet->Meklet(Dati.O_APMAKS);
        if (isn > 0)
            Dati.O_APMAKS.locate(u"ISN", isn);
        else if (isn == 0)
            ui::msg().show(TranslateLine(QStringLiteral("ParcenosanaMeklet"),
                                         QStringLiteral("btMekletClick1"),
                                         QStringLiteral("Nav atrasts !!!")));
    }
    grdO_APMAKS->setFocus();
}

// Shows the payment's further details. They are taken back into m_ievade only during an entry;
// while viewing, m_ievade must stay as it is stored. The details reach the database together with
// the payment, in BtSaveClick.
void TApmaksas::BtInfoClick() {
    const bool labojama = m_stavoklis != Stavoklis::Skatit;
    ApmaksasCitasZinas->radit(m_ievade, labojama);
    ApmaksasCitasZinas->showModal(this);
    if (labojama) ApmaksasCitasZinas->nemt(m_ievade);
}

void TApmaksas::Piesaisttcitaipavadzmei1Click() {
    if (!Dati.O_APMPAV.active() || Dati.O_APMPAV.isEmpty()) return;
    // The dialog is a child of this window and is destroyed with it. QPointer then turns null, so
    // a window opened later makes a new dialog and does not use a dangling pointer.
    static QPointer<TMainaIsPavadz> dialogs;
    if (!dialogs) dialogs = new TMainaIsPavadz(this, Sesija);
    // The fields go in before ieladet, which lists the waybills of this client and side. The link
    // to move is the current row of the links grid.
    dialogs->PiesaistesKlients = m_ievade.klients;
    dialogs->PiesaistesISN = Dati.O_APMPAV.field(u"ISN").asInt();
    dialogs->PiesaistesPuse = m_ievade.puse;
    dialogs->ieladet();
    dialogs->showModal(this);
}

// Returns the one payments window, making it on the first call; `dati` matters only then, since
// the window keeps a reference to it for its whole life.
QWidget* GetApmaksas(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(g_apmaksas, owner, dati);
}
