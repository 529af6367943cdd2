/*
 * Builds a dialog over one row, the current order header, and moves values between its widgets and
 * that row's columns. The constructor creates the controls without touching data; the caller then
 * sets Galva and calls Ieladet, which ties widgets to columns on its first run and shows the
 * current row on each run. Many controls write through field links, the rest through small
 * handlers that first ask rediget(), so nothing of theirs is stored while the header is merely
 * viewed. The dialog sets field values only and does not post the row itself.
 */
#include "documents/pasutijumi/PasutijumiCitasZinasForm.h"
#include "common/data/Valodas.h"

#include "common/data/Accessors.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "common/numbering/Saraksti.h"
#include "documents/pasutijumi/PasutDRNAtlaseForm.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/ui/FieldLink.h"
#include "platform/ui/RadioGroup.h"
#include "sesija/Vaicajumi.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

// Null until GetPasutijumiCitasZinas has run for the first time.
TPasutijumiCitasZinas* PasutijumiCitasZinas = nullptr;

// The pointer is tested before getOrCreate because that call fills it; tested afterwards, a new
// window could not be told from an existing one and would stay untranslated.
TPasutijumiCitasZinas* GetPasutijumiCitasZinas(QWidget* owner, TMainFormDati& dati) {
    const bool jauns = !PasutijumiCitasZinas;
    ui::getOrCreate(PasutijumiCitasZinas, owner, dati);
    if (jauns) TranslateForm(PasutijumiCitasZinas);
    return PasutijumiCitasZinas;
}

// Each known kind has its own translation key with the Latvian text beside it. Ieladet passes the
// button's present text as bija, so a kind outside 1 to 3 leaves the button as it is.
QString OtraKlientaPoga(int piegadPircejs, const QString& bija) {
    switch (piegadPircejs) {
    case 1:
        return TranslateLine(QStringLiteral("PasutijumiCitasZinas"), QStringLiteral("btKlientsPircejs"),
                             QStringLiteral("Pircējs"));
    case 2:
        return TranslateLine(QStringLiteral("PasutijumiCitasZinas"), QStringLiteral("btKlientsPiegadatajs"),
                             QStringLiteral("Piegādātājs"));
    case 3:
        return TranslateLine(QStringLiteral("PasutijumiCitasZinas"), QStringLiteral("btKlientsOtrsKlients"),
                             QStringLiteral("Otrs klients"));
    default:
        return bija;
    }
}

// The object names given here are also the column names that Ieladet looks widgets up by. Renaming
// one cuts that control off from its column without any error, since a name that is not found is
// simply skipped.
TPasutijumiCitasZinas::TPasutijumiCitasZinas(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("PasutijumiCitasZinas")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Citas ziņas"));
    // taller than a small screen once a document fills it: the data scrolls, "Aizvērt" stays below it
    auto* arejais = new QVBoxLayout(this);
    QWidget* saturs = ui::addScrollingPart(this, arejais);
    auto* v = new QVBoxLayout(saturs);
    // Holds the data controls but not btClose, so Ieladet can disable its children for viewing and
    // the user can still close the window.
    m_lauki = new QWidget(this);
    v->addWidget(m_lauki);
    auto* g = new QGridLayout(m_lauki);
    const auto edit = [this](const char* n) {
        auto* e = new QLineEdit(m_lauki);
        e->setObjectName(QString::fromLatin1(n));
        return e;
    };
    // Captions go through fromUtf8 because they hold Latvian letters; the names are plain ASCII
    // column names, for which fromLatin1 is enough.
    const auto chk = [this](const char* n, const char* t) {
        auto* c = new QCheckBox(QString::fromUtf8(t), m_lauki);
        c->setObjectName(QString::fromLatin1(n));
        return c;
    };
    const auto label = [this](const char* t) { return new QLabel(QString::fromUtf8(t), m_lauki); };
    // Next free grid row on the left. Widgets sharing a row use r as it is, and the last one
    // placed there advances it: MARSRUTS_NO goes to column 1 with r, MARSRUTS_UZ to column 2 with
    // r++.
    int r = 0;
    // left column: transport, route, payment, flags
    TRANSP_VEIDS = new ui::RadioGroup(m_lauki, QStringLiteral("TRANSP_VEIDS"),
                                      QStringLiteral("Transporta aprēķina veids"),
                                      {QStringLiteral("PPC"), QStringLiteral("PPR")}, 2);
    g->addWidget(TRANSP_VEIDS, r++, 0, 1, 3);
    g->addWidget(label("Maršruts :"), r, 0);
    g->addWidget(edit("MARSRUTS_NO"), r, 1);
    g->addWidget(edit("MARSRUTS_UZ"), r++, 2);
    g->addWidget(label("CAV Nr :"), r, 0);
    g->addWidget(edit("CAV_NR"), r++, 1);
    auto* apm = new QGroupBox(QStringLiteral("Apmaksas veids"), m_lauki);
    auto* apmL = new QHBoxLayout(apm);
    // Starts empty; AizpilditApmaksasVeidus supplies the items once there is a header row.
    ISAPMAKSVEIDS = new QComboBox(apm);
    ISAPMAKSVEIDS->setObjectName(QStringLiteral("ISAPMAKSVEIDS"));
    ISAPMAKSVEIDS->setMinimumWidth(200);
    apmL->addWidget(ISAPMAKSVEIDS);
    g->addWidget(apm, r++, 0, 1, 3);
    g->addWidget(chk("NELEGALIZ", "Pasūtījums neapstiprināts"), r++, 0, 1, 3);
    REKVIZITIFROM = new ui::RadioGroup(
        m_lauki, QStringLiteral("REKVIZITIFROM"), QStringLiteral("Rekvizīti pavadzīmes galvā :"),
        {QStringLiteral("Sistēmā iestādītie"), QStringLiteral("Pie nodaļas iestādītie"),
         QStringLiteral("Nodaļas + nosakums no Sistēmas iestat.")});
    g->addWidget(REKVIZITIFROM, r++, 0, 1, 3);
    g->addWidget(label("Darīj.veids/apraksts :"), r, 0);
    DARIJUMAVEIDS = new QComboBox(m_lauki);
    DARIJUMAVEIDS->setObjectName(QStringLiteral("DARIJUMAVEIDS"));
    // The items are only suggestions: Ieladet links the inner line edit, so the column takes the
    // text itself, not an item index.
    DARIJUMAVEIDS->setEditable(true);
    DARIJUMAVEIDS->addItems({QStringLiteral("Preču piegāde"), QStringLiteral("Izsniegšana citam"),
                             QStringLiteral("Pārvietošana"), QStringLiteral("Piegāde un pārvietošana"),
                             QStringLiteral("Izsniegšana un pārvietošana"), QStringLiteral("Norakstīšana"),
                             QStringLiteral("Izsniegšana citai uzņēmuma pastāvīgajai darbības vietai")});
    g->addWidget(DARIJUMAVEIDS, r++, 1, 1, 2);
    FTP_STATUSS = chk("FTP_STATUSS", "Veksmīgi nosūtīts elektroniski");
    g->addWidget(FTP_STATUSS, r, 0, 1, 2);
    auto* ftpDat = new QLabel(m_lauki);
    ftpDat->setObjectName(QStringLiteral("FTP_DATUMS"));
    g->addWidget(ftpDat, r++, 2);
    g->addWidget(chk("PZ_BLOK", "Pasūtījums bloķēts"), r++, 0, 1, 3);
    g->addWidget(chk("SORTIM_PIEGAD", "Kontrolēt pasūtījumā sortimenta piegādātāju"), r++, 0, 1, 3);
    g->addWidget(chk("PVN_REVERSS", "Reversais PVN"), r, 0);
    g->addWidget(chk("WEB_PASUTIJUMS", "Web pasūtījums"), r++, 1);
    g->addWidget(chk("PREP_AGENT", "Pasūtījumu sagatavoja aģents"), r++, 0, 1, 3);
    btKlients = new QPushButton(QStringLiteral("Otrs klients"), m_lauki);
    btKlients->setObjectName(QStringLiteral("btKlients"));
    shKlients = new QLabel(m_lauki);
    shKlients->setObjectName(QStringLiteral("shKlients"));
    g->addWidget(btKlients, r, 0);
    g->addWidget(shKlients, r++, 1, 1, 2);

    // right column: DRN masses, costs, plan, complaints, prepayment, exports
    int l = 0;
    auto* drn = new QGroupBox(
        QStringLiteral("Pašizmaksas aprēķinam - Dabas resursu nodoklis un transporta izmaksas "), m_lauki);
    auto* d = new QGridLayout(drn);
    const struct {
        const char *kol, *virsraksts;
    } materiali[] = {{"DRN_STIKLS", "Stikls (kg)"},
                     {"DRN_PLASTMASA", "Plastmasa (kg)"},
                     {"DRN_METALS", "Metāls (kg)"},
                     {"DRN_PAPIRS", "Papīrs (kg)"},
                     {"DRN_KOKS", "Koks (kg)"}};
    // The bound must match the number of rows in materiali, and grid row 5, just below them, is
    // taken by the transport cost.
    for (int i = 0; i < 5; ++i) {
        const QString kol = QString::fromLatin1(materiali[i].kol);
        d->addWidget(new QLabel(QString::fromUtf8(materiali[i].virsraksts), drn), i, 0);
        auto* e = new QLineEdit(drn);
        e->setObjectName(kol);
        d->addWidget(e, i, 1);
        auto* b = new QPushButton(QStringLiteral("Pieskaitīt precēm"), drn);
        // Takes the fifth character as it stands and lowers the rest: DRN_STIKLS gives "S" and
        // "tikls", hence btStiklsSadala.
        b->setObjectName(QStringLiteral("bt") + kol.mid(4, 1) + kol.mid(5).toLower() +
                         QStringLiteral("Sadala"));
        d->addWidget(b, i, 2);
        // Keyed by the list column, not the mass column: DRN_STIKLS holds the kilograms,
        // DRN_STIKLS_PRECE the selection that DRNSadala reads and writes.
        DRNPogas[kol + QStringLiteral("_PRECE")] = b;
        // kol is captured by value because it is local to this pass of the loop, while the click
        // comes long after.
        connect(b, &QPushButton::clicked, this, [this, kol] { DRNSadala(kol + QStringLiteral("_PRECE")); });
    }
    d->addWidget(new QLabel(QStringLiteral("Transporta izmaksas"), drn), 5, 0);
    auto* tr = new QLineEdit(drn);
    tr->setObjectName(QStringLiteral("TRANSP_IZM"));
    d->addWidget(tr, 5, 1);
    g->addWidget(drn, l++, 3, 5, 3);
    // The group box above spans rows 0 to 4 of columns 3 to 5, so the right column goes on at row
    // 5.
    l = 5;
    g->addWidget(label("Plānotais laiks :"), l, 3);
    g->addWidget(edit("PLAN_LAIKS"), l++, 4);
    g->addWidget(label("Pozīcija maršrutā :"), l, 3);
    g->addWidget(edit("POZ_MARSRUTA"), l++, 4);
    g->addWidget(label("Sūdzības :"), l, 3);
    auto* sudz = new QPlainTextEdit(m_lauki);
    sudz->setObjectName(QStringLiteral("SUDZIBAS"));
    // Room for three lines of text plus 12 pixels: with a line spacing of 16 the box is 60 high.
    sudz->setFixedHeight(sudz->fontMetrics().lineSpacing() * 3 + 12);
    g->addWidget(sudz, l++, 4, 1, 2);
    g->addWidget(label("Apmaksātā summa :"), l, 3);
    g->addWidget(edit("APMAKS_SUM"), l++, 4);
    g->addWidget(label("Apmaksas dok."), l, 3);
    g->addWidget(edit("APMAKS_DOK"), l++, 4);
    g->addWidget(label("Apmaksas dat.:"), l, 3);
    g->addWidget(edit("APMAKS_DAT"), l++, 4);
    g->addWidget(label("Piegāde veikalā dat."), l, 3);
    g->addWidget(edit("PIEGADE_VEIKALA"), l++, 4);
    EQUINOX_STATUSS = chk("EQUINOX_STATUSS", "Nosūtīts uz Equinox");
    g->addWidget(EQUINOX_STATUSS, l, 3);
    auto* eqDat = new QLabel(m_lauki);
    eqDat->setObjectName(QStringLiteral("EQUINOX_DATUMS"));
    g->addWidget(eqDat, l++, 4);
    auto* d365 = new QGroupBox(QStringLiteral("D365"), m_lauki);
    auto* dl = new QGridLayout(d365);
    auto* gatavs = new QCheckBox(QStringLiteral("Gatavs nosūtīšanai"), d365);
    gatavs->setObjectName(QStringLiteral("D365_READY"));
    dl->addWidget(gatavs, 0, 0, 1, 2);
    dl->addWidget(new QLabel(QStringLiteral("Nosūtīts"), d365), 1, 0);
    auto* sent = new QLabel(d365);
    sent->setObjectName(QStringLiteral("D365_SENT"));
    dl->addWidget(sent, 1, 1);
    dl->addWidget(new QLabel(QStringLiteral("D365 ID"), d365), 2, 0);
    auto* id = new QLabel(d365);
    id->setObjectName(QStringLiteral("D365_ID"));
    dl->addWidget(id, 2, 1);
    g->addWidget(d365, l++, 3, 1, 3);

    btClose = new QPushButton(QStringLiteral("Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    arejais->addWidget(btClose, 0, Qt::AlignRight);
    // Comes after the contents and the button have been created, as both are passed in for the
    // sizing.
    ui::sizeToScrollingPart(this, saturs, btClose);
    connect(btClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(btKlients, &QPushButton::clicked, this, [this] { btKlientsClick(); });
    // This column stores the button index itself, 0 or 1, unlike REKVIZITIFROM below.
    TRANSP_VEIDS->clicked = [this](int i) {
        if (rediget()) Galva->field(u"TRANSP_VEIDS").setValue(i);
    };
    // The column counts from 1 and the group from 0, so the third choice, index 2, is stored as 3.
    // Ieladet subtracts the 1 again; the two places must change together.
    REKVIZITIFROM->clicked = [this](int i) {
        if (rediget()) Galva->field(u"REKVIZITIFROM").setValue(i + 1);
    };
    // Connected to clicked, not toggled: setChecked in Ieladet emits toggled but not clicked, so
    // showing a row does not write the code back into it.
    connect(FTP_STATUSS, &QCheckBox::clicked, this,
            [this](bool on) { ieliktKodu(QStringLiteral("FTP_STATUSS"), on ? "1" : "0"); });
    connect(EQUINOX_STATUSS, &QCheckBox::clicked, this,
            [this](bool on) { ieliktKodu(QStringLiteral("EQUINOX_STATUSS"), on ? "1" : "0"); });
    UzstaditFontu(this);
}

// The single test for whether a value may be stored. The order matters: Galva is null until the
// caller sets it, and the short circuit keeps the later calls off a null pointer.
bool TPasutijumiCitasZinas::rediget() const {
    return Galva && Galva->active() && Galva->editing();
}

// Stores a flag kept as text, "1" or "0", and drops the value silently when the header is not
// being edited.
void TPasutijumiCitasZinas::ieliktKodu(const QString& kolonna, const QString& vertiba) {
    if (rediget()) Galva->field(kolonna).setValue(vertiba);
}

// Shows the current header row. The order inside counts: links must exist before they can load,
// and the payment items must be in the box before its link looks for the stored one. With no row
// it returns at once and the controls keep what they showed before.
void TPasutijumiCitasZinas::Ieladet() {
    if (!Galva || !Galva->active() || Galva->isEmpty()) return;
    db::DataSet& g = *Galva;
    // the links are made once, on the data set the register handed in
    if (!m_lauki->property("piesaistits").toBool()) {
        // Left out on purpose are the two radio groups and the two sent flags: they are loaded by
        // hand below and stored by the constructor's handlers.
        for (const char* n :
             {"MARSRUTS_NO", "MARSRUTS_UZ",   "CAV_NR",         "NELEGALIZ",       "FTP_DATUMS",
              "PZ_BLOK",     "SORTIM_PIEGAD", "DRN_STIKLS",     "DRN_PLASTMASA",   "DRN_METALS",
              "DRN_PAPIRS",  "DRN_KOKS",      "TRANSP_IZM",     "PVN_REVERSS",     "WEB_PASUTIJUMS",
              "PLAN_LAIKS",  "PREP_AGENT",    "SUDZIBAS",       "POZ_MARSRUTA",    "APMAKS_SUM",
              "APMAKS_DOK",  "APMAKS_DAT",    "EQUINOX_DATUMS", "PIEGADE_VEIKALA", "D365_READY",
              "D365_SENT",   "D365_ID"})
            if (auto* w = findChild<QWidget*>(QString::fromLatin1(n)))
                m_saites.push_back(ui::FieldLink::bind(w, g, QString::fromLatin1(n)));
        m_saites.push_back(
            ui::FieldLink::bind(DARIJUMAVEIDS->lineEdit(), g, QStringLiteral("DARIJUMAVEIDS")));
        m_lauki->setProperty("piesaistits", true);
    }
    // one link for the window's life: a second link on the box would store every choice twice, and one
    // deleted under the list of links left a dangling pointer there; only the items are made anew
    if (!m_apmaksasVeids) {
        // Made with an empty item list; the items follow from AizpilditApmaksasVeidus, which does
        // nothing until this pointer is set.
        m_apmaksasVeids = ui::FieldLink::bindLookup(ISAPMAKSVEIDS, g, QStringLiteral("ISAPMAKSVEIDS"), {});
        m_saites.push_back(m_apmaksasVeids);
    }
    AizpilditApmaksasVeidus();
    for (ui::FieldLink* l : m_saites)
        l->load();
    // NULL becomes index -1, no button chosen, so that an unset column is not mistaken for the
    // first choice.
    TRANSP_VEIDS->setItemIndex(g.field(u"TRANSP_VEIDS").isNull() ? -1 : g.field(u"TRANSP_VEIDS").asInt());
    REKVIZITIFROM->setItemIndex(g.field(u"REKVIZITIFROM").isNull() ? -1
                                                                   : g.field(u"REKVIZITIFROM").asInt() - 1);
    // Trimmed, so a blank-padded "1 " still counts as set; NULL, "0" or other text leaves the box
    // unticked.
    FTP_STATUSS->setChecked(g.field(u"FTP_STATUSS").asString().trimmed() == QLatin1String("1"));
    EQUINOX_STATUSS->setChecked(g.field(u"EQUINOX_STATUSS").asString().trimmed() == QLatin1String("1"));
    btKlients->setText(OtraKlientaPoga(g.field(u"PIEGADPIRCEJS").asInt(), btKlients->text()));
    shKlients->setText(GetNotUseString(Sesija, QStringLiteral("N_KLIENT"), g.field(u"ISKLIENT_OTRS").asInt(),
                                       QStringLiteral("GNOS")));
    // display-only values stay readable; the rest follows the header's state
    const bool r = rediget();
    // The search is recursive and reaches controls inside the group boxes. The boxes themselves
    // are skipped because Qt keeps the children of a disabled parent disabled, which would defeat
    // the enabling of the DRN buttons below. The class named by string is Qt's internal frame for
    // a combo box's drop-down list and cannot be cast to here.
    for (QWidget* w : m_lauki->findChildren<QWidget*>())
        if (!qobject_cast<QLabel*>(w) && !qobject_cast<QGroupBox*>(w) &&
            !w->inherits("QComboBoxPrivateContainer"))
            w->setEnabled(r);
    for (auto& [kol, b] : DRNPogas)
        b->setEnabled(true); // the choice shows the ticks also while nothing can change
}

// Reads the payment kinds again and then reselects the header's value. It runs from Ieladet and
// from activated(), which may come before the first load; the test of m_apmaksasVeids covers that
// case.
void TPasutijumiCitasZinas::AizpilditApmaksasVeidus() {
    if (!Galva || !Galva->active() || Galva->isEmpty() || !m_apmaksasVeids) return;
    db::DataSet& g = *Galva;
    db::Query k(*Sesija.ZOVADE_DB, QStringLiteral("SELECT ISN FROM O_APMKONTI"));
    // The department is passed only for a new order; an existing one passes 0 even while it is
    // edited. The loop below reads NOSAUKUMS as well as ISN, so k has to come back from this call
    // open on a result with both columns.
    ApmKontiKombo(GalvenaisSavienojums(Sesija),
                  g.state() == db::DataSet::State::Insert ? g.field(u"ISNODALA").asInt() : 0, k);
    // clear() and the first addItem change the current index, which would otherwise signal a
    // choice nobody made. The block lasts to the end of the function and so covers the link's load
    // too.
    const QSignalBlocker klusums(ISAPMAKSVEIDS);
    ISAPMAKSVEIDS->clear();
    for (; !k.eof(); k.next())
        ISAPMAKSVEIDS->addItem(k.field(u"NOSAUKUMS").asString(), QString::number(k.field(u"ISN").asInt()));
    // clear() dropped the selection, so the link has to find the header's value among the new
    // items.
    m_apmaksasVeids->load();
}

// Refreshes the payment list alone; the other controls wait for the next Ieladet.
void TPasutijumiCitasZinas::activated() {
    AizpilditApmaksasVeidus();
}

// Opens the client list at the present second client and stores the one picked. A result of 0 or
// less counts as no choice and leaves the column as it was.
void TPasutijumiCitasZinas::btKlientsClick() {
    if (!rediget()) return;
    const int izvele = PickKey(Window("n_klientSaraksts"), this, Galva->field(u"ISKLIENT_OTRS").asInt());
    if (izvele <= 0) return;
    Galva->field(u"ISKLIENT_OTRS").setValue(izvele);
    // The label has no field link, so the name has to be looked up here or it would show the
    // former client until the next Ieladet.
    shKlients->setText(GetNotUseString(Sesija, QStringLiteral("N_KLIENT"), izvele, QStringLiteral("GNOS")));
}

// kolonna is a list column such as DRN_METALS_PRECE. The selection travels through the dialog's
// Atlase member: it is filled from the column before the dialog opens and read back after it
// closes.
void TPasutijumiCitasZinas::DRNSadala(const QString& kolonna) {
    if (!Galva || !Galva->active() || Galva->isEmpty()) return;
    ui::getOrCreate(PasutDRNAtlase, this, Sesija);
    PasutDRNAtlase->Atlase = Galva->field(kolonna).asString();
    PasutDRNAtlase->PasutijumaISN = Galva->field(u"ISN").asInt();
    PasutDRNAtlase->Ieladet();
    PasutDRNAtlase->showModal(this);
    // Tested after the dialog, not before, so the list can also be opened for viewing; ticks
    // changed then are not stored.
    if (rediget()) Galva->field(kolonna).setValue(PasutDRNAtlase->Atlase);
}
