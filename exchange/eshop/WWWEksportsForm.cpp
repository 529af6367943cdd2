/*
 * Runs the exchange with an e-shop from one window: stock, lists and client balances go out and
 * orders come in, as XML files over FTP or straight through an OpenCart database. A job button
 * first stores the settings, then hands m_ramis.Palaist a lambda that picks the path by rdExpTips.
 * Connection settings live in the N_ISI2 row, schedules and check boxes in the registry; the
 * constructor reads both and the destructor writes both back. Jobs let events through with
 * ui::pump, so a press that sets m_partraukt reaches the running job through LogaGaita. The
 * OpenCart jobs share m_oc, which must be connected before it is dereferenced.
 */
#include "exchange/eshop/WWWEksportsForm.h"
#include "common/data/EVeikalaIestatijumi.h"
#include "common/data/Kludas.h"
#include "common/data/LietotajaAizsardziba.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/SlepenasKolonnas.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "dialogs/NodaluAtlaseForm.h"
#include "exchange/eshop/EShopAtlikumi.h"
#include "exchange/eshop/EShopFtp.h"
#include "exchange/eshop/EShopPasutijumi.h"
#include "exchange/eshop/EShopSaraksti.h"
#include "exchange/eshop/opencart/OcAtlikumi.h"
#include "exchange/eshop/opencart/OcKlienti.h"
#include "exchange/eshop/opencart/OcKlientuAtlikumi.h"
#include "exchange/eshop/opencart/OcPasutijumi.h"
#include "exchange/eshop/opencart/OcSavienojums.h"
#include "exchange/eshop/opencart/OcSpecCenas.h"
#include "exchange/eshop/opencart/OcWWWKlienti.h"
#include "exchange/eshop/opencart/OpencartKatalogs.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/FileLimits.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The one window of the program: GetWWWEksports sets it, and the destroyed signal sets it back to
// null, so a closed and deleted window leaves no dangling pointer here.
TWWWEksports* WWWEksports = nullptr;

// One registry key for the schedules, the check boxes and the moments of the last runs, so those
// reading and writing them go through this function and cannot drift apart.
QString Atslega() {
    return EVeikalaAtslega();
}

// The check boxes in the order of the window: control name, caption, registry value.
const struct {
    // Serves twice: as the object name of the control and as its key in cekboksi. The chk calls
    // use the same spelling, so a renamed box has to be renamed at those calls too.
    const char* vards;
    const char* teksts;
    // The registry name may differ from the control name: chkGrupPec7Artikula is kept as
    // chkPrecGrupet7Artikuls. A change here loses the choice already stored on a user's machine.
    const char* vertiba;
} kCekboksi[] = {
    {"chkZovade", "Zovade, grupas, 3. pap.gr.(ražotājs)", "chkZovade"},
    {"chkKlienti", "Klienti", "chkKlienti"},
    {"chkSpecCenas", "Speciālās cenas, new, sale, pazeminātās", "chkSpecCenas"},
    {"chkVisusAttelus", "Sūtīt arī attēlus uz FTP", "chkVisusAttelus"},
    {"chkAtlik1UnVairak", "Sūtīt visas prec.- Atlik.1 un vairāk", "chkAtlik1UnVairak"},
    {"chkGrupPec7Artikula", "Zovade grupēt pēc 7. artikula", "chkPrecGrupet7Artikuls"},
    {"chkXML_UTF8", "Kodēt UTF-8 formātā (XML,OC2,OC3)", "XML_UTF8"},
    {"chkLautAr0Atlik", "Ļaut pasūtīt arī ar 0 atlikumu", "LautAr0Atlik"},
    {"chkPrGrupaTrimKods", "Preču grupām nogriezt sākuma kodu (OC3)", "PrGrupaTrimKods"},
    {"chkPrInos", "Precēm nosaukumu no īsā nosaukuma", "PrInos"},
    {"chkNotServiceMode", "Nelikt servisa paziņojumu E-veikalā", "NotServiceMode"},
    {"chkTranspNoWeb", "Transporta izmaksas ņemt no E-veikala", "TranspNoWeb"},
    {"chkMakeIzrakst", "OC - No pasūtījuma veidot izrakstīšanu", "MakeIzrakstisana"},
    // plain FTP is a choice of the user, off until ticked: a server without TLS gets no password else
    {"chkAtlautFTP", "Atļaut FTP bez šifrēšanas", "AtlautFTPBezTLS"},
    // the same for the shop's database off this machine: its password never goes out in the clear unasked
    {"chkAtlautMySQL", "Atļaut MySQL bez šifrēšanas", "AtlautMySQLBezTLS"},
};

// Columns of the settings row, in the order of the edits.
const char* const kTeksti[] = {
    "E_SHOP_FTP",      "E_SHOP_FTP_DIR",  "E_SHOP_FTP_USERNAME",   "E_SHOP_FTP_PASWORD",
    "E_SHOP_MYSQL_IP", "E_SHOP_MYSQL_DB", "E_SHOP_MYSQL_USERNAME", "E_SHOP_MYSQL_PASWORD",
    "E_SHOP_DB_PREFIX"};

// The indexes point into kTeksti and into the arrays of edits built beside it: 3 is
// E_SHOP_FTP_PASWORD and 7 is E_SHOP_MYSQL_PASWORD. A column inserted before either one shifts
// them, and a password would then be stored unprotected while another column is treated as one.
bool irParole(int i) {
    return i == 3 || i == 7;
}

} // namespace

// The order matters: controls first, then the callbacks of m_ramis and the button connections,
// then the stored settings, which are written into those controls. Translation and font come last,
// when the whole window exists.
TWWWEksports::TWWWEksports(QWidget* owner, SesijasVide vide)
    : ui::Form(owner, QStringLiteral("WWWEksports")), m_vide(std::move(vide)) {
    setWindowTitle(QStringLiteral("Datu apmaiņa ar E-veikalu "));
    auto* v = new QVBoxLayout(this);
    pgLappuses = new QTabWidget(this);
    pgLappuses->setObjectName(QStringLiteral("pgLappuses"));
    v->addWidget(pgLappuses);
    auto* lapa = new QWidget;
    lapa->setObjectName(QStringLiteral("tsSutisana"));
    auto* g = new QGridLayout(lapa);
    g->setVerticalSpacing(3); // the window fits a 1280x800 screen
    // Makes a label at column kol and its edit at kol + 1, so one call takes two grid columns: the
    // FTP settings start at column 0 and the MySQL settings at column 2. The buddy link lets a
    // shortcut in the label move the focus to the edit.
    const auto edits = [&](const char* vards, const QString& uzraksts, int rinda, int kol) {
        auto* l = new QLabel(uzraksts, lapa);
        auto* e = new QLineEdit(lapa);
        e->setObjectName(QLatin1String(vards));
        l->setBuddy(e);
        g->addWidget(l, rinda, kol);
        g->addWidget(e, rinda, kol + 1);
        return e;
    };
    edFTPVieta = edits("edFTPVieta", QStringLiteral("FTP vieta, ports  :"), 0, 0);
    edFTPVieta->setToolTip(QStringLiteral("ftp.veikals.lv:21"));
    edFTPDir = edits("edFTPDir", QStringLiteral("FTP katalogs :"), 1, 0);
    edFTPDir->setToolTip(QStringLiteral("public_html/xml"));
    edFTPUserName = edits("edFTPUserName", QStringLiteral("FTP Lietotāja vārds :"), 2, 0);
    edFTPParole = edits("edFTPParole", QStringLiteral("FTP Parole :"), 3, 0);
    edMySQL_IP = edits("edMySQL_IP", QStringLiteral("MySQL adrese, ports :"), 0, 2);
    edMySQL_IP->setToolTip(QStringLiteral("IP adrese un ports, piem 192.168.0.1:3306"));
    edMySQL_DB = edits("edMySQL_DB", QStringLiteral("MySQL datu b."), 1, 2);
    edMySQLUserName = edits("edMySQLUserName", QStringLiteral("MySQL Lietot.vārds :"), 2, 2);
    edMySQLParole = edits("edMySQLParole", QStringLiteral("MySQL Parole :"), 3, 2);
    edMySQL_Prefix = edits("edMySQL_Prefix", QStringLiteral("MySQL datu bāzes prefix"), 4, 2);
    edAtlikAtrib = edits("edAtlikAtrib", QStringLiteral("OpenCart atlikuma atribūts"), 5, 2);
    edAtlikAtrib->setPlaceholderText(QStringLiteral("13"));
    for (QLineEdit* e : {edFTPParole, edMySQLParole})
        e->setEchoMode(QLineEdit::Password);
    auto* lNod = new QLabel(QStringLiteral("Pasūt./cenu nodaļa :"), lapa);
    cmbNodalaIn = new QComboBox(lapa);
    cmbNodalaIn->setObjectName(QStringLiteral("cmbNodalaIn"));
    lNod->setBuddy(cmbNodalaIn);
    g->addWidget(lNod, 4, 0);
    g->addWidget(cmbNodalaIn, 4, 1);
    auto* nodPogas = new QHBoxLayout;
    btAtlikNodalas = new QPushButton(QStringLiteral("Atlikuma nodaļas"), lapa);
    btAtlikNodalas->setObjectName(QStringLiteral("btAtlikNodalas"));
    btAkcijuNodalas = new QPushButton(QStringLiteral("Akciju nodaļas"), lapa);
    btAkcijuNodalas->setObjectName(QStringLiteral("btAkcijuNodalas"));
    nodPogas->addWidget(btAtlikNodalas);
    nodPogas->addWidget(btAkcijuNodalas);
    g->addLayout(nodPogas, 5, 0, 1, 2);

    rdExpTips = new ui::RadioGroup(
        lapa, QStringLiteral("rdExpTips"), QStringLiteral("Eksporta veids"),
        {QStringLiteral("XML uz FTP"), QStringLiteral("OpenCart 2.0"), QStringLiteral("OpenCart 3.0")}, 3);
    rdExpTips->setItemIndex(0);
    g->addWidget(rdExpTips, 6, 0, 1, 2);
    // a schedule: the radio group and its clock and interval edits beside it
    const auto grafiks = [&](const char* vards, const QString& virsraksts, const QString& nekad,
                             const QString& diena, const char* plkst, const char* laiks, QLineEdit*& shPlkst,
                             QLineEdit*& edLaiks, int rinda, int kol) {
        auto* rg = new ui::RadioGroup(lapa, QLatin1String(vards), virsraksts,
                                      {nekad, diena, QStringLiteral("Ik pēc (min) :")});
        auto* kaste = new QWidget(lapa);
        auto* h = new QGridLayout(kaste);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(rg, 0, 0, 2, 1);
        shPlkst = new QLineEdit(QStringLiteral("10:00"), kaste);
        shPlkst->setObjectName(QLatin1String(plkst));
        edLaiks = new QLineEdit(QStringLiteral("20"), kaste);
        edLaiks->setObjectName(QLatin1String(laiks));
        // The width is taken from the current font with 24 pixels to spare, so a clock such as
        // 00:00 is not cut off by a larger font.
        for (QLineEdit* e : {shPlkst, edLaiks})
            e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00:00")) + 24);
        h->addWidget(shPlkst, 0, 1);
        h->addWidget(edLaiks, 1, 1);
        g->addWidget(kaste, rinda, kol, 1, 2);
        rg->setItemIndex(0);
        return rg;
    };
    rdAtlikumi = grafiks("rdAtlikumi", QStringLiteral("Preču atlikumu eksports"),
                         QStringLiteral("Nesūtīt automātiski"), QStringLiteral("Vienu reizi dienā :"),
                         "shAtlikPlkst", "edAtlikumiTime", shAtlikPlkst, edAtlikumiTime, 7, 0);
    rdKlasifikatori = grafiks("rdKlasifikatori", QStringLiteral("Sarakstu eksports"),
                              QStringLiteral("Nesūtīt automātiski"), QStringLiteral("Vienu reizi dienā"),
                              "shSarakstsPlkst", "edSarakstiTime", shSarakstsPlkst, edSarakstiTime, 7, 2);
    rdSanemt = grafiks("rdSanemt", QStringLiteral("Pasūtījumu saņemšana"),
                       QStringLiteral("Nesaņemt automātiski"), QStringLiteral("Vienu reizi dienā"),
                       "shSanemPlkst", "edSanemtTime", shSanemPlkst, edSanemtTime, 8, 0);
    rdVestureTips = grafiks("rdVestureTips", QStringLiteral("Pavadzīmju vēstures/Klientu atlikumi (OC3)"),
                            QStringLiteral("Nesūtīt automātiski"), QStringLiteral("Vienu reizi dienā"),
                            "shVesturePlkst", "edVestureTime", shVesturePlkst, edVestureTime, 8, 2);
    auto* cekKaste = new QWidget(lapa);
    auto* cg = new QGridLayout(cekKaste);
    cg->setContentsMargins(0, 0, 0, 0);
    cg->setVerticalSpacing(2);
    // Fills three columns row by row: the fifth box has n = 4 and lands in row 1, column 1. The
    // order of kCekboksi is therefore the order seen on screen.
    int n = 0;
    for (const auto& c : kCekboksi) {
        auto* b = new QCheckBox(QString::fromUtf8(c.teksts), cekKaste);
        b->setObjectName(QLatin1String(c.vards));
        // This map has to be filled before the first chk call further down in the constructor,
        // which looks for the boxes by these names.
        cekboksi.insert(QLatin1String(c.vards), b);
        cg->addWidget(b, n / 3, n % 3);
        ++n;
    }
    g->addWidget(cekKaste, 9, 0, 1, 4);
    rdZovadeAllNew = new ui::RadioGroup(lapa, QStringLiteral("rdZovadeAllNew"), {},
                                        {QStringLiteral("Visas"), QStringLiteral("Jaunās vai labot.")}, 2);
    rdZovadeAllNew->setItemIndex(0);
    g->addWidget(rdZovadeAllNew, 6, 2, 1, 2);
    auto* pogas = new QHBoxLayout;
    const auto poga = [&](const char* vards, const QString& teksts) {
        auto* b = new QPushButton(teksts, lapa);
        b->setObjectName(QLatin1String(vards));
        pogas->addWidget(b);
        return b;
    };
    btExportAtlikumi = poga("btExportAtlikumi", QStringLiteral("Sūtīt atlikumus"));
    btSutitKlasif = poga("btSutitKlasif", QStringLiteral("Sūtīt sarakstus"));
    btPZVesture = poga("btPZVesture", QStringLiteral("Sūtīt pavadzīmju vēsturi/klientu atlik."));
    btSanemt = poga("btSanemt", QStringLiteral("Saņemt"));
    // stops the stock or lists job at its next row; there is nothing to stop while no job runs
    btPartraukt = poga("btPartraukt", QStringLiteral("Pārtraukt"));
    btPartraukt->setEnabled(false);
    // the attributes and filters alone, for the firm's support: never shown
    btSendFilterAtribOC_2_FD = poga("btSendFilterAtribOC_2_FD", QStringLiteral("SendFilterAtribOC_2_FD"));
    btSendFilterAtribOC_2_FD->setVisible(false);
    pogas->addStretch();
    btClose = poga("btClose", QStringLiteral("Aizvērt"));
    g->addLayout(pogas, 10, 0, 1, 4);
    pgLappuses->addTab(lapa, QStringLiteral("Sūtīšana"));
    // Made without a parent, as addTab takes the widget over and the tab widget then deletes it.
    lstProcess = new QListWidget;
    lstProcess->setObjectName(QStringLiteral("lstProcess"));
    pgLappuses->addTab(lstProcess, QStringLiteral("Procesa dati"));
    auto* sb = new QStatusBar(this);
    sb->setObjectName(QStringLiteral("StatusBar1"));
    sb->setSizeGripEnabled(false);
    StatusBar1 = new QLabel(sb);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1Panel0"));
    StatusBar1->setMinimumWidth(300);
    StatusBar2 = new QLabel(sb);
    StatusBar2->setObjectName(QStringLiteral("StatusBar1Panel1"));
    StatusBar2->setMinimumWidth(50);
    sb->addWidget(StatusBar1, 1);
    sb->addWidget(StatusBar2);
    v->addWidget(sb);

    // The starting state belongs to the XML choice, which is preset above. rdExpTipsClick opens
    // these controls according to the kind of export, and lasitIestatijumus calls it itself when
    // the stored choice is one of the OpenCart ones.
    for (QWidget* w : std::initializer_list<QWidget*>{
             rdVestureTips, chk("chkKlienti"), chk("chkAtlik1UnVairak"), chk("chkGrupPec7Artikula"),
             chk("chkPrGrupaTrimKods"), chk("chkPrInos"), chk("chkTranspNoWeb"), chk("chkMakeIzrakst")})
        w->setEnabled(false);

    // These functions capture the window, and m_ramis is a member of it, so they must not be
    // copied to anything that lives longer than the window.
    m_ramis.procesaZinojums = [this](const QString& t) { ProcesaZinojums(t); };
    m_ramis.statuss = [this](const QString& t) { StatusBar1->setText(t); };
    m_ramis.pazinojums = [](const QString& t) { ui::msg().show(t); };
    m_ramis.kluda = [this](const QString& tags, const QString& t) {
        MyErrorHandle(*m_vide.c, m_vide.lietotajs.LietotajaVards, tags, t);
    };

    // Settings are stored before the job starts. A save that the database refuses does not stop
    // the job, since the job reads its values from the controls and not from the stored row.
    connect(btExportAtlikumi, &QPushButton::clicked, this, [this] {
        SaglabatIestatijumus();
        SendAtlikumi();
    });
    connect(btSutitKlasif, &QPushButton::clicked, this, [this] {
        SaglabatIestatijumus();
        SendKlasifikatori();
    });
    connect(btPZVesture, &QPushButton::clicked, this, [this] {
        SaglabatIestatijumus();
        SendPZVesture();
    });
    connect(btSanemt, &QPushButton::clicked, this, [this] {
        SaglabatIestatijumus();
        ReceivePasutijumi();
    });
    connect(btClose, &QPushButton::clicked, this, &QWidget::close);
    connect(btSendFilterAtribOC_2_FD, &QPushButton::clicked, this,
            [this] { btSendFilterAtribOC_2_FDClick(); });
    // Sets a flag and nothing more. The running job notices it at its next check through
    // LogaGaita, which needs the click to be let in by ui::pump first.
    connect(btPartraukt, &QPushButton::clicked, this, [this] { m_partraukt = true; });
    iespejotRakstisanu();
    rdExpTips->clicked = [this](int) { rdExpTipsClick(); };
    // Works on the member through a reference: the chooser starts with the current list and
    // whatever it holds afterwards is copied back. The new list reaches the database at the next
    // SaglabatIestatijumus, which sees it as a difference from m_nolasitas.
    const auto nodalas = [this](QString& saraksts) {
        TNodaluAtlase* a = RaditNodaluAtlase(this, *m_vide.c, m_vide.lietotajs);
        a->NodaluSaraksts = saraksts;
        a->Izvele(this);
        saraksts = a->NodaluSaraksts;
    };
    connect(btAtlikNodalas, &QPushButton::clicked, this, [this, nodalas] { nodalas(AtlikumuNodalas); });
    connect(btAkcijuNodalas, &QPushButton::clicked, this, [this, nodalas] { nodalas(AkcijuNodalas); });

    pgLappuses->setCurrentIndex(0);
    // Has to come after rdExpTips and the check boxes are made and before the window is used,
    // because the snapshot in m_nolasitas is what later saves compare against.
    lasitIestatijumus();
    TranslateForm(this);
    UzstaditFontu(this);
}

// An exception that left a destructor would end the program at once, so errors of both stores are
// caught here. Text typed but not used in a job is still kept by the save at this point.
TWWWEksports::~TWWWEksports() {
    try {
        rakstitRegistru();
        SaglabatIestatijumus();
    } catch (const std::exception&) {
        // the end of the program: a settings store that refuses keeps its older values
    }
}

// Reads three sources in a fixed order. The department list comes first, because the stored
// department is looked up in it; then the settings row; then the registry, whose absence leaves
// the constructor's defaults in place.
void TWWWEksports::lasitIestatijumus() {
    db::Connection& c = *m_vide.c;
    {
        db::Query q(c,
                    QStringLiteral(
                        "SELECT N_DEPART.ISN, N_DEPART.GNOS FROM N_DEPART WHERE N_DEPART.FLAG_3D IS NULL OR "
                        "N_DEPART.FLAG_3D='F' ORDER BY N_DEPART.GNOS"),
                    &c.shared());
        // The department's ISN travels as the item data, and jobs and saves read that rather than
        // the name, which is cut to 60 characters for display.
        for (q.open(); !q.eof(); q.next())
            cmbNodalaIn->addItem(q.field(1).asString().left(60), q.field(0).asInt());
        // Adding the first item to an empty combo box selects it. Without this line the first
        // department would look chosen although nobody chose it; with -1 it is read as department
        // 0.
        cmbNodalaIn->setCurrentIndex(-1);
    }
    // The same order as kTeksti, since the loop below joins column i of the query with edits[i].
    // The four columns added after the loop over kTeksti then sit at indexes 9 to 12.
    QLineEdit* const edits[] = {edFTPVieta, edFTPDir,        edFTPUserName, edFTPParole,   edMySQL_IP,
                                edMySQL_DB, edMySQLUserName, edMySQLParole, edMySQL_Prefix};
    QString sql = QStringLiteral("SELECT FIRST 1 ");
    for (const char* k : kTeksti)
        sql += QLatin1String(k) + QStringLiteral(", ");
    sql += QStringLiteral(
        "E_SHOP_ISNODALA, E_SHOP_ISNOD_AKCIJAS, E_SHOP_ISNODALA_IN, E_SHOP_ATLIK_ATRIBUTS FROM N_ISI2");
    db::Query q(c, sql, &c.shared());
    q.open();
    if (!q.eof()) {
        QString atslegasKluda;
        m_aizvertas.clear();
        for (int i = 0; i < 9; ++i) {
            const QString t = q.field(i).asString();
            try {
                edits[i]->setText(irParole(i) ? InstalacijasAizsardziba().Atklat(t) : t);
            } catch (const core::Error& e) {
                // a key that cannot read the password leaves its field empty and closed, and the save
                // keeps the password as stored; the clerk is told which file is wrong and what to do
                edits[i]->clear();
                // The field is closed so that an empty password is not taken for a newly typed
                // one. m_aizvertas keeps the stored text under its column index, and
                // SaglabatIestatijumus writes that text back unchanged.
                edits[i]->setEnabled(false);
                m_aizvertas.insert(i, t);
                atslegasKluda = e.message();
            }
            // an older row's plain password is written protected at the next save
            if (irParole(i) && !t.isEmpty() && !InstalacijasAizsardziba().IrAizsargata(t))
                m_vienkarsaParole = true;
        }
        AtlikumuNodalas = q.field(9).asString();
        AkcijuNodalas = q.field(10).asString();
        // findData gives -1 for a department that is no longer in the list, and the combo box then
        // stays without a choice. A stored 0 means that none was chosen, so it is not looked up as
        // a department.
        const int nod = cmbNodalaIn->findData(q.field(11).asInt());
        if (q.field(11).asInt() > 0 && nod >= 0) cmbNodalaIn->setCurrentIndex(nod);
        // A missing attribute is shown as an empty field, where the placeholder 13 appears; the
        // placeholder is not text, so a job gets an empty string.
        if (q.field(12).asInt() > 0) edAtlikAtrib->setText(QString::number(q.field(12).asInt()));
        if (!atslegasKluda.isEmpty()) ui::msg().show(atslegasKluda, QString(), ui::Icon::Error);
    }
    // The snapshot is taken after the row is shown and before the registry is read, as the
    // registry values are not part of it. It is also set when the row or the key does not exist,
    // so an untouched window has nothing to save.
    m_nolasitas = iestatijumuVertibas();
    reg::RegKey r;
    if (!r.openKey(Atslega(), false)) return;
    // Reads one value at a time inside its own try, so a value of the wrong type costs its own
    // control and the reading goes on with the next.
    const auto lasit = [&](const char* vards, const std::function<void(const QString&)>& likt) {
        const QString v = QLatin1String(vards);
        try {
            if (r.valueExists(v)) likt(v);
        } catch (const reg::Error&) {
            // an unreadable value leaves its control as it was
        }
    };
    // An index outside the group is ignored: with skaits = 3 a stored 3 or -1 leaves the choice as
    // it was, while 0 to 2 are taken.
    const auto radio = [&](const char* vards, ui::RadioGroup* rg, int skaits) {
        lasit(vards, [&](const QString& v) {
            const int i = r.readInteger(v);
            if (i >= 0 && i < skaits) rg->setItemIndex(i);
        });
    };
    const auto teksts = [&](const char* vards, QLineEdit* e) {
        lasit(vards, [&](const QString& v) { e->setText(r.readString(v)); });
    };
    radio("AutoPrecuAtlikumi", rdAtlikumi, 3);
    teksts("AtlikumiTime", edAtlikumiTime);
    teksts("AtlikPlkst", shAtlikPlkst);
    radio("AutoKlasifikatori", rdKlasifikatori, 3);
    teksts("SarakstiTime", edSarakstiTime);
    teksts("SarakstsPlkst", shSarakstsPlkst);
    radio("AutoSanemt", rdSanemt, 3);
    teksts("SanemtTime", edSanemtTime);
    teksts("SanemPlkst", shSanemPlkst);
    radio("VestureTips", rdVestureTips, 3);
    teksts("VestureTime", edVestureTime);
    teksts("VesturePlkst", shVesturePlkst);
    for (const auto& c : kCekboksi)
        lasit(c.vertiba, [&](const QString& v) { chk(c.vards)->setChecked(r.readBool(v)); });
    // Read after the history schedule on purpose-neutral terms: for 1 and 2 rdExpTipsClick enables
    // that schedule without resetting it, so the value just read survives. For 0 the state made by
    // the constructor already fits and no call is needed.
    lasit("ExpTips", [&](const QString& v) {
        const int i = r.readInteger(v);
        if (i >= 0 && i < 3) {
            rdExpTips->setItemIndex(i);
            if (i > 0) rdExpTipsClick();
        }
    });
    radio("ZovadeAllNew", rdZovadeAllNew, 2);
}

// Writes the same names that lasitIestatijumus reads, so a control added to one has to be added to
// the other. A radio group without a choice gives -1, which qMax turns into 0, the first option.
void TWWWEksports::rakstitRegistru() {
    reg::RegKey r;
    r.openKey(Atslega(), true);
    r.writeInteger(QStringLiteral("AutoPrecuAtlikumi"), qMax(0, rdAtlikumi->itemIndex()));
    r.writeInteger(QStringLiteral("AutoKlasifikatori"), qMax(0, rdKlasifikatori->itemIndex()));
    r.writeInteger(QStringLiteral("AutoSanemt"), qMax(0, rdSanemt->itemIndex()));
    r.writeInteger(QStringLiteral("VestureTips"), qMax(0, rdVestureTips->itemIndex()));
    r.writeInteger(QStringLiteral("ExpTips"), qMax(0, rdExpTips->itemIndex()));
    const std::pair<const char*, QLineEdit*> teksti[] = {
        {"AtlikumiTime", edAtlikumiTime},   {"AtlikPlkst", shAtlikPlkst},    {"SarakstiTime", edSarakstiTime},
        {"SarakstsPlkst", shSarakstsPlkst}, {"SanemtTime", edSanemtTime},    {"SanemPlkst", shSanemPlkst},
        {"VestureTime", edVestureTime},     {"VesturePlkst", shVesturePlkst}};
    for (const auto& [vards, e] : teksti)
        r.writeString(QLatin1String(vards), e->text());
    for (const auto& c : kCekboksi)
        r.writeBool(QLatin1String(c.vertiba), chk(c.vards)->isChecked());
    r.writeInteger(QStringLiteral("ZovadeAllNew"), qMax(0, rdZovadeAllNew->itemIndex()));
}

// Gives what the settings row is compared by: nine texts, two department lists, the department and
// the attribute, all as strings. SaglabatIestatijumus compares two such lists position by
// position, so a new column has to be added here or its change alone would not cause a save.
QStringList TWWWEksports::iestatijumuVertibas() const {
    QStringList v;
    for (const QLineEdit* e : {edFTPVieta, edFTPDir, edFTPUserName, edFTPParole, edMySQL_IP, edMySQL_DB,
                               edMySQLUserName, edMySQLParole, edMySQL_Prefix})
        v << e->text();
    bool ok = false;
    // Normalised before the comparison: " 13 " and "13" both give 13, while "abc" and an empty
    // field both give 0. Spaces alone therefore do not count as a change.
    const int atr = edAtlikAtrib->text().trimmed().toInt(&ok);
    v << AtlikumuNodalas << AkcijuNodalas
      << QString::number(cmbNodalaIn->currentIndex() < 0 ? 0 : cmbNodalaIn->currentData().toInt())
      << QString::number(ok && atr > 0 ? atr : 0);
    return v;
}

// Called before each of the four visible jobs and from the destructor, so it has to be cheap when
// nothing changed: it compares with m_nolasitas and returns. A plain password found in the row
// forces one save even without a change, so that it gets stored protected.
void TWWWEksports::SaglabatIestatijumus() {
    if (!m_vienkarsaParole && iestatijumuVertibas() == m_nolasitas) return; // nothing to keep
    // a user who may not change the exchange's settings runs with them as shown, unstored
    if (!VarRakstit(m_vide.lietotajs, RakstitajaVeids::WWWVeikals, Darbiba::Labot)) return;
    QLineEdit* const edits[] = {edFTPVieta, edFTPDir,        edFTPUserName, edFTPParole,   edMySQL_IP,
                                edMySQL_DB, edMySQLUserName, edMySQLParole, edMySQL_Prefix};
    QString sql = QStringLiteral("UPDATE N_ISI2 SET ");
    // The column names double as parameter names, E_SHOP_FTP = :E_SHOP_FTP and so on, which lets
    // the loop below bind the values by kTeksti[i] without a second list.
    for (const char* k : kTeksti)
        sql += QLatin1String(k) + QStringLiteral(" = :") + QLatin1String(k) + QStringLiteral(", ");
    sql += QStringLiteral("E_SHOP_ISNODALA = :NOD, E_SHOP_ISNOD_AKCIJAS = :AKC, E_SHOP_ISNODALA_IN = :NODIN, "
                          "E_SHOP_ATLIK_ATRIBUTS = :ATR");
    try {
        db::SaveScope s(*m_vide.c);
        db::Query q(*m_vide.c, sql, &s.transaction());
        // Three cases for a column: a password that could not be read goes back exactly as stored,
        // a readable password is protected again, and any other text goes in as typed. Protecting
        // the closed password's stored text a second time would spoil it.
        for (int i = 0; i < 9; ++i)
            q.setParam(QString::fromLatin1(kTeksti[i]), m_aizvertas.contains(i) ? m_aizvertas.value(i)
                                                        : irParole(i)
                                                            ? AizsargatSlepenu(*m_vide.c, edits[i]->text())
                                                            : edits[i]->text());
        bool ok = false;
        const int atr = edAtlikAtrib->text().trimmed().toInt(&ok);
        q.setParam(u"NOD", AtlikumuNodalas)
            .setParam(u"AKC", AkcijuNodalas)
            .setParam(u"NODIN", cmbNodalaIn->currentIndex() < 0 ? 0 : cmbNodalaIn->currentData().toInt())
            .setParam(u"ATR", ok ? atr : 0);
        q.exec();
        s.commit();
        // The snapshot and the flag move on after the commit and not before. If the save fails
        // they keep their old values, so the next job or the destructor tries the same save again.
        m_nolasitas = iestatijumuVertibas();
        m_vienkarsaParole = false;
    } catch (const core::Error&) {
        // the settings stay on screen; the job goes on with them
    }
}

// Opens and closes the options by the kind of export: 0 is XML over FTP, 1 is OpenCart 2.0 and 2
// is OpenCart 3.0. It runs on a click and when a stored OpenCart choice is loaded.
void TWWWEksports::rdExpTipsClick() {
    const int k = rdExpTips->itemIndex();
    const bool db = k == 1 || k == 2;
    for (const char* c : {"chkKlienti", "chkSpecCenas", "chkXML_UTF8"})
        chk(c)->setEnabled(true);
    rdVestureTips->setEnabled(db);
    // XML has no waybill history export, so its schedule goes back to the option of not sending
    // automatically instead of staying set on a closed control.
    if (!db) rdVestureTips->setItemIndex(0);
    for (const char* c : {"chkAtlik1UnVairak", "chkGrupPec7Artikula", "chkTranspNoWeb", "chkMakeIzrakst"})
        chk(c)->setEnabled(db);
    if (k != 1)
        for (const char* c : {"chkPrInos", "chkPrGrupaTrimKods"})
            chk(c)->setEnabled(k == 2);
    iespejotRakstisanu();
}

// The rights are looked up by the object names of the window and the button. Those names are thus
// part of the rights table's contract, and renaming a control changes which right is asked.
void TWWWEksports::iespejotRakstisanu() {
    // by the rights table: the orders come in with their buyers, whom the shop exchange takes in first
    for (QPushButton* b : {btSutitKlasif, btSanemt, btExportAtlikumi, btPZVesture})
        b->setEnabled(VarKomandu(m_vide.lietotajs, objectName(), b->objectName()));
}

// One window serves the whole session through GetWWWEksports, so the buttons are set again at
// activation rather than once at construction.
void TWWWEksports::activated() {
    iespejotRakstisanu();
}

// Adds a stamped line to the process list, or with aizstatPedejo rewrites the last row, which is
// how an announcement such as "Sagatavoju atlikumus..." turns into its result. The last row is
// replaced whoever wrote it, so no other message should come between the two calls.
void TWWWEksports::ProcesaZinojums(const QString& teksts, bool aizstatPedejo) {
    // takeItem removes the row from the list and gives up its ownership, so the item is deleted
    // here; without the delete it would leak.
    if (lstProcess->count() > 3000) delete lstProcess->takeItem(0);
    const QDateTime t = core::now();
    const QString rinda = t.toString(QStringLiteral("dd.MM")) + QLatin1Char('-') +
                          t.toString(QStringLiteral("HH:mm:ss")) + QLatin1Char(' ') + teksts;
    // The stamp "05.03-14:07:09 " takes 15 characters, leaving 85 for the text in the first row. A
    // text of 120 characters makes a line of 135: 100 go to the first row and 35 to a second. When
    // a row is replaced, only the first 100 are shown.
    const QString pirma = rinda.left(100), atlikums = rinda.mid(100);
    if (aizstatPedejo && lstProcess->count() > 0) {
        lstProcess->item(lstProcess->count() - 1)->setText(pirma);
    } else {
        lstProcess->addItem(pirma);
        if (!atlikums.isEmpty()) lstProcess->addItem(atlikums);
    }
    lstProcess->setCurrentRow(lstProcess->count() - 1);
    // Painted at once, because a job may hold the event loop for long. The pump that follows can
    // run other slots before this method returns, so a caller must not count on the window's state
    // being untouched across a message.
    lstProcess->repaint();
    ui::pump();
}

// Filled by position, so the values must stay in the order of the members of EShopParametri. No
// chosen department is passed as 0.
EShopParametri TWWWEksports::parametri() const {
    return {edFTPVieta->text(), edFTPUserName->text(), edFTPParole->text(), AtlikumuNodalas,
            cmbNodalaIn->currentIndex() < 0 ? 0 : cmbNodalaIn->currentData().toInt()};
}

// Read from the controls for each new EShopFtp, so a job uses what the window shows at its start,
// even if the user may not store it. The result is a value, and later typing does not alter it.
EShopFtpIestatijumi TWWWEksports::ftpIestatijumi() const {
    EShopFtpIestatijumi i;
    i.adrese = edFTPVieta->text();
    i.mape = edFTPDir->text();
    i.lietotajs = edFTPUserName->text();
    i.parole = edFTPParole->text();
    i.atlautVienkarsu = chk("chkAtlautFTP")->isChecked();
    i.caFails = caFails;
    i.darbaMape = m_vide.izvadesMape;
    i.utf8 = chk("chkXML_UTF8")->isChecked();
    return i;
}

void TWWWEksports::nepieejams(const QString& kas) {
    ProcesaZinojums(kas + QStringLiteral(" šajā versijā vēl nav pieejams"));
}

namespace {

// The window's "Pārtraukt" for the rows of a job: asked at every row, and the clicks let through
// every few hundred rows where the job itself does not pump.
class LogaGaita : public ui::IProgress {
public:
    // Keeps a reference to the window's flag and not a copy, so a press handled inside ui::pump is
    // seen by the next cancelled() call. The object must not outlive the window; the jobs keep it
    // on the stack.
    explicit LogaGaita(const bool& partraukt) : m_partraukt(partraukt) {}
    void setRange(int) override {}
    void step(int by) override {
        // Counts rows and not calls: three calls of step(200) give 200, 400 and 600, and the third
        // one pumps. The counter then restarts from 0 and the surplus of 100 is dropped, as the
        // exact interval does not matter.
        m_soli += by;
        if (m_soli >= 500) {
            m_soli = 0;
            ui::pump();
        }
    }
    void line(const QString&, bool) override {}
    bool cancelled() const override { return m_partraukt; }

private:
    const bool& m_partraukt;
    int m_soli = 0;
};

} // namespace

// "Pārtraukt" can act while the job runs, and only then.
class TWWWEksports::Partraucams {
public:
    // The flag is cleared before the button opens, otherwise a press that stopped the previous job
    // would stop this one at its first row.
    explicit Partraucams(TWWWEksports* w) : m_w(w) {
        m_w->m_partraukt = false;
        m_w->btPartraukt->setEnabled(true);
    }
    // Closing the button in the destructor covers the ways out by exception as well, a stopped job
    // among them.
    ~Partraucams() { m_w->btPartraukt->setEnabled(false); }
    Partraucams(const Partraucams&) = delete;
    Partraucams& operator=(const Partraucams&) = delete;

private:
    TWWWEksports* m_w;
};

// Builds the stock rows completely before the first upload, so a stop or an error while reading
// sends no half-made stock file. CRC.XML goes last, after the file it accompanies.
void TWWWEksports::SendAtlikumiFtp() {
    ui::Busy gaidi;
    Partraucams p(this);
    LogaGaita gaita(m_partraukt);
    EShopFtp ftp(
        ftpIestatijumi(), [this](const QString& t) { ProcesaZinojums(t); }, kludaBezKastes());
    ftp.zurnals = kludaBezKastes();
    ftp.statuss = [this](const QString& t) {
        StatusBar1->setText(t);
        ui::pump();
    };
    QStringList crc = ftp.SaktCrc(core::now());
    ProcesaZinojums(QStringLiteral("Sagatavoju atlikumus..."));
    const QStringList rindas = AtlikumuRindas(*m_vide.c, m_vide.lietotajs, NodaluSaraksts(AtlikumuNodalas),
                                              core::now(), chk("chkXML_UTF8")->isChecked(), gaita);
    // Replaces the line announced just before the rows were read, so the list shows one row for
    // the whole step.
    ProcesaZinojums(QStringLiteral("Atlikumu sagatavošana OK"), true);
    ftp.FailaUpload(&rindas, QStringLiteral("WWW_Atlikumi.XML"), &crc);
    // The closing tag has to be added after the last ordinary upload, as FailaUpload is given the
    // same list with each file. CRC.XML itself is sent from this list, hence the null rows.
    crc << QStringLiteral("</CRC>");
    ftp.FailaUpload(nullptr, QStringLiteral("CRC.XML"), &crc);
    ftp.Atvienot();
    // Files that were not accepted do not throw; they are collected by ftp and turned into one
    // message for the run after the connection is closed.
    if (!ftp.nepienemti().isEmpty()) m_ramis.Neizdevas(NepienemtiFaili(ftp.nepienemti(), ftp.doti()));
}

std::function<void(const QString&, const QString&)> TWWWEksports::kludaBezKastes() const {
    // each failed file in the error log and the process list; the clerk gets the run's one message
    return [this](const QString& tags, const QString& t) {
        InsertErrorDB(*m_vide.c, m_vide.lietotajs.LietotajaVards, tags, t);
    };
}

// The fields set here are the same eight that ocSavienots compares. A new setting has to be added
// in both places, or a changed value would go on with the old connection.
OcIestatijumi TWWWEksports::ocIestatijumi() const {
    OcIestatijumi i;
    i.adrese = edMySQL_IP->text();
    i.datubaze = edMySQL_DB->text();
    i.lietotajs = edMySQLUserName->text();
    i.parole = edMySQLParole->text();
    i.prefikss = edMySQL_Prefix->text();
    i.caFails = mysqlCaFails;
    i.atlautNesifretu = chk("chkAtlautMySQL")->isChecked();
    i.neliktServisaRezimu = chk("chkNotServiceMode")->isChecked();
    return i;
}

// Makes a new connection to the shop's database and then proves the FTP server by connecting and
// disconnecting at once. Gives 0 when both answer and -1 otherwise; after -1 m_oc is empty, so a
// caller must return before using it.
int TWWWEksports::ConnectToOC_2_FD() {
    // Dropped before the attempt, so that a failure cannot leave a connection made with older
    // settings for the next job.
    m_oc.reset();
    try {
        m_oc = OcSavienojums::Pieslegties(ocIestatijumi());
    } catch (const core::Error& e) {
        m_ramis.kluda(QStringLiteral("TWWWEksports::ConnectToOC_2_FD"), e.message());
        return -1;
    }
    // the pictures of the product export go by FTP: the shop counts as reached only with it
    EShopFtp ftp(
        ftpIestatijumi(), [this](const QString& t) { ProcesaZinojums(t); }, m_ramis.kluda);
    ftp.zurnals = kludaBezKastes();
    const int r = ftp.ConnectToFTP();
    ftp.Atvienot();
    if (r < 0) {
        m_oc.reset();
        return -1;
    }
    return 0;
}

// Reuses the open connection while the settings it was made with equal those in the window;
// otherwise it connects anew. A true result means that m_oc can be dereferenced, and a false one
// has been reported by ConnectToOC_2_FD already.
bool TWWWEksports::ocSavienots() {
    const OcIestatijumi i = ocIestatijumi();
    if (m_oc) {
        const OcIestatijumi& v = m_oc->iestatijumi();
        // settings changed since: the statements follow the window, so the connection is made anew
        if (v.adrese == i.adrese && v.datubaze == i.datubaze && v.lietotajs == i.lietotajs &&
            v.parole == i.parole && v.prefikss == i.prefikss && v.caFails == i.caFails &&
            v.atlautNesifretu == i.atlautNesifretu && v.neliktServisaRezimu == i.neliktServisaRezimu)
            return true;
    }
    return ConnectToOC_2_FD() >= 0;
}

// Uses the kept connection, unlike the lists and balances jobs, which connect anew. The callbacks
// capture the window and serve the single call of SutitAtlikumusOc.
void TWWWEksports::SendAtlikumiOc() {
    if (!ocSavienots()) return;
    ui::Busy gaidi;
    Partraucams p(this);
    LogaGaita gaita(m_partraukt);
    OcAtlikumuIestatijumi i;
    i.nodalas = NodaluSaraksts(AtlikumuNodalas);
    i.lautAr0 = chk("chkLautAr0Atlik")->isChecked();
    i.visasPreces = chk("chkAtlik1UnVairak")->isChecked();
    i.grupetPec7 = chk("chkGrupPec7Artikula")->isChecked();
    i.atlikumaOpcija = edAtlikAtrib->text();
    OcAtlikumuSaites s;
    s.zina = [this](const QString& t) { ProcesaZinojums(t); };
    s.statuss = [this](const QString& t) {
        StatusBar1->setText(t);
        ui::pump();
    };
    s.kluda = [this](const QString& t) {
        m_ramis.kluda(QStringLiteral("TWWWEksports::SendAtlikumiOC_2_FD"), t);
    };
    SutitAtlikumusOc(*m_vide.c, m_vide.lietotajs, *m_oc, i, s, gaita);
    // The job is run with the attribute as typed, empty or not; an empty one then gets the focus,
    // so that the user sees which field to fill.
    if (i.atlikumaOpcija.trimmed().isEmpty()) edAtlikAtrib->setFocus();
}

void TWWWEksports::SutitKlientuAtlikumus() {
    // the balances go to the customers the shop knows now: the connection is proved every time
    if (ConnectToOC_2_FD() < 0) return;
    ui::Busy gaidi;
    Partraucams p(this);
    LogaGaita gaita(m_partraukt);
    SutitKlientuAtlikumusOc(
        *m_vide.c, m_vide.lietotajs, *m_oc, core::today(),
        [this](const QString& t) {
            StatusBar1->setText(t);
            ui::pump();
        },
        [this](const QString& t) { ProcesaZinojums(t); }, gaita);
}

// Gives the moment from which "Jaunās vai labot." counts goods as changed. OpenCart 2 and 3 keep
// separate moments, so a run for one does not hide changes from the other. A missing, invalid or
// unreadable value gives 01.01.1900, and a key that cannot be opened gives the zero date.
QDateTime TWWWEksports::PedejaisKatalogs(int versija) {
    reg::RegKey r;
    if (!r.openKey(Atslega(), false)) return db::zeroDateTime();
    const QDateTime kopsNe(QDate(1900, 1, 1), QTime(0, 0));
    const QString v = versija >= 3 ? QStringLiteral("LastZovadeOC_3") : QStringLiteral("LastZovadeOC_2");
    try {
        if (!r.valueExists(v)) return kopsNe;
        const QDateTime t = r.readDateTime(v);
        return t.isValid() ? t : kopsNe;
    } catch (const reg::Error&) {
        return kopsNe;
    }
}

// Collects the controls for both the full catalogue and the export of filters and attributes. The
// version matters beyond its own field, as it also selects which stored moment goes into
// pedejaReize.
OcKatalogaIestatijumi TWWWEksports::katalogaIestatijumi(int versija) const {
    OcKatalogaIestatijumi i;
    i.versija = versija;
    // Compared with 1 and not with 0, so a group without a choice means all goods instead of
    // silently narrowing the export.
    i.visas = rdZovadeAllNew->itemIndex() != 1;
    i.grupetPec7 = chk("chkGrupPec7Artikula")->isChecked();
    i.nodalas = NodaluSaraksts(AtlikumuNodalas);
    i.visasPreces = chk("chkAtlik1UnVairak")->isChecked();
    i.utf8 = chk("chkXML_UTF8")->isChecked();
    i.prInos = chk("chkPrInos")->isChecked();
    i.prGrupaTrimKods = chk("chkPrGrupaTrimKods")->isChecked();
    i.lautAr0 = chk("chkLautAr0Atlik")->isChecked();
    i.atteli = chk("chkVisusAttelus")->isChecked();
    i.cenuNodala = cmbNodalaIn->currentIndex() < 0 ? 0 : cmbNodalaIn->currentData().toInt();
    i.firmasRegNr = m_vide.firma.ISIREGNR;
    i.vecasCenasRegNr = vecasCenasRegNr;
    i.ftpMape = edFTPDir->text();
    i.pedejaReize = PedejaisKatalogs(versija);
    i.sodien = core::today();
    return i;
}

namespace {

// The job's one message for rows the shop's database refused; the engine's words are in the error log.
QString OcNepienemti(const OcRakstisanasRezultats& r) {
    // The number of refused rows fills %1 and the names of their tables, joined by commas, fill
    // %2.
    return TranslateLine(QStringLiteral("TWWWEksports"), QStringLiteral("OcNepienemti"),
                         QStringLiteral("E-veikala datu bāze nepieņēma %1 ierakstus (%2)"),
                         {QString::number(r.nepienemtas), r.tabulas.join(QStringLiteral(", "))});
}

} // namespace

// Needs m_oc connected beforehand, as it dereferences it without asking, and leaves the wait
// cursor and the opening of "Pārtraukt" to the caller. False means that the shop refused some
// rows; errors that throw pass through to the caller.
bool TWWWEksports::SendZovadeOc(int versija) {
    LogaGaita gaita(m_partraukt);
    EShopFtp ftp(
        ftpIestatijumi(), [this](const QString& t) { ProcesaZinojums(t); }, m_ramis.kluda);
    ftp.zurnals = kludaBezKastes();
    const OcKatalogaIestatijumi i = katalogaIestatijumi(versija);
    OcKatalogaSaites s;
    s.statuss = [this](const QString& t) {
        StatusBar1->setText(t);
        ui::pump();
    };
    s.zina = [this](const QString& t) { ProcesaZinojums(t); };
    s.kluda = ocKluda();
    // Captures ftp and i by reference, which holds because SutitOcKatalogu is finished with these
    // callbacks before this function returns. The same connection object carries the pictures and
    // the clearing of their cache.
    s.attels = [&](const QString& prefikss, const QByteArray& attels, const QString& atslega) {
        return ftp.SutitAttelu(prefikss, attels, atslega, i.atteli, true, {});
    };
    s.dzestKesu = [&](qint64 prece) { ftp.DzestAtteluKesu(prece); };
    const OcRakstisanasRezultats rez = SutitOcKatalogu(*m_vide.c, m_vide.lietotajs, *m_oc, i, s, gaita);
    ftp.Atvienot();
    // rows the shop refused keep the moment: the next run in "Jaunās vai labot." sends them again
    if (rez.nepienemtas > 0) {
        m_ramis.Neizdevas(OcNepienemti(rez));
        return false;
    }
    // Reached when the export returned without refused rows. An exception leaves earlier, so the
    // stored moment stays and the goods changed since it remain due.
    reg::RegKey r;
    if (r.openKey(Atslega(), true))
        r.writeDateTime(versija >= 3 ? QStringLiteral("LastZovadeOC_3") : QStringLiteral("LastZovadeOC_2"),
                        core::now());
    return true;
}

// Splits one text between two readers: of "A" and "B" on two lines, the error log gets both and
// the process list gets "A". The returned function captures the window and must not outlive it.
std::function<void(const QString&, const QString&)> TWWWEksports::ocKluda() {
    // the error row keeps the engine's words; the process list names the table alone
    return [this](const QString& tags, const QString& t) {
        InsertErrorDB(*m_vide.c, m_vide.lietotajs.LietotajaVards, tags, t);
        ProcesaZinojums(t.section(QLatin1Char('\n'), 0, 0));
    };
}

// Precondition as for SendZovadeOc: the connection has to be made before the call. The result is
// dropped here, since a refusal has already been reported through m_ramis.
void TWWWEksports::SendZovadeOC_2_FD() {
    SendZovadeOc(2);
}

void TWWWEksports::SendZovadeOC_3_FD() {
    SendZovadeOc(3);
}

// Starts outside m_ramis.Palaist and without saving, so it works with the values on screen.
// OpenCart 3.0 gives version 3; the other choices, XML included, give version 2.
void TWWWEksports::btSendFilterAtribOC_2_FDClick() {
    if (ConnectToOC_2_FD() < 0) return;
    ui::Busy gaidi;
    LogaGaita gaita(m_partraukt);
    const OcKatalogaIestatijumi i = katalogaIestatijumi(rdExpTips->itemIndex() == 2 ? 3 : 2);
    OcKatalogaSaites s;
    s.statuss = [this](const QString& t) {
        StatusBar1->setText(t);
        ui::pump();
    };
    s.zina = [this](const QString& t) { ProcesaZinojums(t); };
    s.kluda = ocKluda();
    const OcRakstisanasRezultats rez =
        SutitOcFiltrusUnAtributus(*m_vide.c, m_vide.lietotajs, *m_oc, i, s, gaita);
    if (rez.nepienemtas > 0) ui::msg().show(OcNepienemti(rez));
}

// Sends up to three parts by the ticked boxes over one new connection, which stays open in m_oc
// afterwards. With none of them ticked it returns before connecting, so an idle schedule does not
// disturb the shop.
void TWWWEksports::SendKlasifikatoriOc() {
    const bool preces = chk("chkZovade")->isChecked();
    if (!preces && !chk("chkKlienti")->isChecked() && !chk("chkSpecCenas")->isChecked()) return;
    if (ConnectToOC_2_FD() < 0) return;
    ui::Busy gaidi;
    Partraucams p(this);
    LogaGaita gaita(m_partraukt);
    // the goods go first: customers and special prices refer to the products
    if (preces) SendZovadeOc(rdExpTips->itemIndex() == 2 ? 3 : 2);
    if (chk("chkKlienti")->isChecked()) {
        OcKlientuSaites k;
        k.statuss = [this](const QString& t) {
            StatusBar1->setText(t);
            ui::pump();
        };
        k.kluda = [this](const QString& t) {
            m_ramis.kluda(QStringLiteral("TWWWEksports::SendKlientiOC_2_FD"), t);
        };
        // the shop's own customers first: a client the shop already knows is then not sent again
        OcWWWKlientuVide v;
        v.zurnals = m_vide.zurnals;
        v.lietotajs = m_vide.lietotajs;
        v.sodien = core::today();
        v.statuss = k.statuss;
        IevietotWWWKlientu(*m_vide.c, *m_oc, false, v);
        SutitKlientusOc(*m_vide.c, m_vide.lietotajs, *m_oc, core::today(), k, gaita);
    }
    if (!chk("chkSpecCenas")->isChecked()) return;
    OcSpecCenuIestatijumi i;
    i.nodala = cmbNodalaIn->currentIndex() < 0 ? 0 : cmbNodalaIn->currentData().toInt();
    i.sodien = core::today();
    i.firmasRegNr = m_vide.firma.ISIREGNR;
    i.vecasCenasRegNr = vecasCenasRegNr;
    OcSpecCenuSaites s;
    s.statuss = [this](const QString& t) {
        StatusBar1->setText(t);
        ui::pump();
    };
    s.zina = [this](const QString& t) { ProcesaZinojums(t); };
    SutitSpecCenasOc(*m_vide.c, m_vide.lietotajs, *m_oc, i, s, gaita);
    // Written after the special prices were sent without an exception. One name serves both
    // OpenCart versions here, while the goods keep a moment for each.
    reg::RegKey r;
    if (r.openKey(Atslega(), true)) r.writeDateTime(QStringLiteral("LastSpecCenasOC_2"), core::now());
}

// Finds the order file on the server, downloads it, imports it and renames it there. The rename is
// the last step, because the file under its own name is what a later run looks for: until the
// orders are written it has to stay findable.
void TWWWEksports::ReceivePasutijumiFtp() {
    ui::Busy gaidi;
    EShopFtp ftp(
        ftpIestatijumi(), [this](const QString& t) { ProcesaZinojums(t); }, kludaBezKastes());
    ftp.zurnals = kludaBezKastes();
    ftp.statuss = [this](const QString& t) { StatusBar1->setText(t); };
    // a receipt that could not read the shop's file ends so, keeping its moment, never as received
    const auto neizdevas = [this](const QString& kapec) {
        m_ramis.Neizdevas(TranslateLine(QStringLiteral("TWWWEksports"), QStringLiteral("SanemsanaNeizdevas"),
                                        QStringLiteral("Pasūtījumi netika saņemti: %1"), {kapec}));
    };
    if (ftp.ConnectToFTP() < 0) {
        neizdevas(TranslateLine(QStringLiteral("TWWWEksports"), QStringLiteral("SanemsanaNavFtp"),
                                QStringLiteral("nav savienojuma ar FTP serveri")));
        return;
    }
    // The folder and the name are joined without a separator, so izvadesMape has to end with one.
    const QString lokali = m_vide.izvadesMape + QStringLiteral("WWW_Pasutijumi.XML");
    // A copy left by an earlier run must go first, or a download that produced nothing would end
    // in importing the old orders again.
    QFile::remove(lokali);
    QString vards;
    try {
        // The two spellings count as different files on a server that tells upper from lower case.
        // The first one with a size above 0 is taken and the other is then not asked; an empty
        // file is treated like a missing one.
        for (const QString& v :
             {QStringLiteral("WWW_Pasutijumi.XML"), QStringLiteral("WWW_Pasutijumi.xml")}) {
            qint64 izmers = 0;
            try {
                izmers = ftp.Izmers(v);
            } catch (const core::Error&) {
                izmers = 0; // no such file: the other name is asked
            }
            if (izmers > 0) {
                // The limit is handed to the download, so an oversized file is held back on the
                // way; readOuterFile below reads the local copy under the same kind, ShopOrders.
                ftp.Lejupieladet(v, lokali, core::outerFileLimit(core::OuterFile::ShopOrders).maxBytes);
                // The spelling found is remembered, as the rename and the messages need the
                // server's own name and not the local one.
                vards = v;
                break;
            }
        }
    } catch (const core::Error& e) {
        ProcesaZinojums(QStringLiteral("Fails WWW_Pasutijumi.XML nav atrasts ar kļūdu : ") + e.message());
        neizdevas(TranslateLine(QStringLiteral("TWWWEksports"), QStringLiteral("SanemsanaNelejupieladets"),
                                QStringLiteral("fails WWW_Pasutijumi.XML netika lejupielādēts")));
        return;
    }
    // Nothing to fetch is an ordinary outcome when no orders are waiting, so the process list gets
    // a line and the run is not marked as failed.
    if (vards.isEmpty() || !QFile::exists(lokali)) {
        ProcesaZinojums(QStringLiteral("Fails WWW_Pasutijumi.XML nav atrasts"));
        return;
    }
    const int nodala = cmbNodalaIn->currentIndex() < 0 ? 0 : cmbNodalaIn->currentData().toInt();
    PasutijumuIznakums iz;
    try {
        // Read and imported within one try, so an unreadable file and a file of the wrong format
        // end the same way. The rights refusal has its own catch placed before the general one,
        // which keeps its message distinct.
        const QByteArray saturs = core::readOuterFile(lokali, core::OuterFile::ShopOrders);
        iz = ImportetPasutijumus(
            *m_vide.c, m_vide.lietotajs, saturs, nodala, nokPvn,
            edFTPVieta->text() + QLatin1Char('/') + edFTPDir->text(),
            [this](const QString& t) { ProcesaZinojums(t); }, vards);
    } catch (const TiesibuAtteikums& e) {
        // the file is good: refused by the user's rights, it stays on the server for one who may
        ProcesaZinojums(e.message());
        ProcesaZinojums(QStringLiteral("Fails %1 paliek serverī").arg(vards));
        neizdevas(e.message());
        return;
    } catch (const core::Error& e) {
        // a file not of its format stays on the server under its name: nothing of it was written
        ProcesaZinojums(e.message());
        ProcesaZinojums(QStringLiteral("Fails %1 paliek serverī").arg(vards));
        neizdevas(TranslateLine(QStringLiteral("TWWWEksports"), QStringLiteral("SanemsanaNolasits"),
                                QStringLiteral("fails %1 nav pasūtījumu fails, tas paliek serverī"),
                                {vards}));
        return;
    }
    // the file keeps its name while a basket of it failed, so the next run takes that basket again; the
    // import record keeps the others from being written twice
    if (iz.kludaini > 0) {
        neizdevas(TranslateLine(QStringLiteral("TWWWEksports"), QStringLiteral("SanemsanaKludaini"),
                                QStringLiteral("%2 pasūtījumi netika ierakstīti, fails %1 paliek serverī"),
                                {vards, QString::number(iz.kludaini)}));
        return;
    }
    try {
        // The archive name is made from the current time and takes the file out of the next run's
        // sight. If the rename fails, the orders are already written: the run gets a line in the
        // list, and the import record keeps a second reading from writing them twice.
        ftp.Parsaukt(vards, ArhivaVards(core::now()));
    } catch (const core::Error& e) {
        ProcesaZinojums(QStringLiteral("Fails WWW_Pasutijumi.XML nav atrasts ar kļūdu : ") + e.message());
    }
}

// Takes the orders straight from the shop's database over the kept connection. The server,
// database and prefix are joined into the name under which the import record knows the shop, so
// editing one of them makes it look like another shop to that record.
void TWWWEksports::ReceiveOC_2_FD() {
    if (!ocSavienots()) return;
    ui::Busy gaidi;
    Partraucams p(this);
    LogaGaita gaita(m_partraukt);
    OcPasutijumuIestatijumi i;
    i.nodala = cmbNodalaIn->currentIndex() < 0 ? 0 : cmbNodalaIn->currentData().toInt();
    i.grupetPec7 = chk("chkGrupPec7Artikula")->isChecked();
    i.transportsNoWeb = chk("chkTranspNoWeb")->isChecked();
    i.veidotIzrakstu = chk("chkMakeIzrakst")->isChecked();
    i.nokPvn = m_vide.firma.DEF_PVN;
    i.sodien = core::today();
    // the shop as the import record knows it: its server, database and tables
    i.veikals = (edMySQL_IP->text() + QLatin1Char('/') + edMySQL_DB->text() + QLatin1Char('/') +
                 edMySQL_Prefix->text())
                    .left(200);
    OcPasutijumuSaites s;
    s.zina = [this](const QString& t) { ProcesaZinojums(t); };
    s.statuss = [this](const QString& t) {
        StatusBar1->setText(t);
        ui::pump();
    };
    s.pazinojums = [](const QString& t) { ui::msg().show(t); };
    s.kluda = [this](const QString& t) { m_ramis.kluda(QStringLiteral("TWWWEksports::ReceiveOC_2_FD"), t); };
    SanemtPasutijumusOc(*m_vide.c, m_vide.lietotajs, *m_oc, i, s, gaita);
}

// The counterpart of PedejaisKatalogs for the XML lists, with its own value LastZovadeFTP. The
// result goes into kopsPedejas and matters when the choice is "Jaunās vai labot.".
QDateTime TWWWEksports::PedejieSaraksti() {
    reg::RegKey r;
    // no key at all: every goods item with an edit date counts as changed
    if (!r.openKey(Atslega(), false)) return db::zeroDateTime();
    const QDateTime kopsNe(QDate(1900, 1, 1), QTime(0, 0));
    try {
        if (!r.valueExists(QStringLiteral("LastZovadeFTP"))) return kopsNe;
        const QDateTime t = r.readDateTime(QStringLiteral("LastZovadeFTP"));
        return t.isValid() ? t : kopsNe;
    } catch (const reg::Error&) {
        return kopsNe;
    }
}

// Sends the lists file by file while SarakstuFaili builds them: each finished file comes back
// through s.fails and is uploaded before the next is built. CRC.XML and the new moment follow
// after the last list, so an interrupted run leaves both undone.
void TWWWEksports::SendKlasifikatoriFtp() {
    ui::Busy gaidi;
    Partraucams p(this);
    LogaGaita gaita(m_partraukt);
    EShopFtp ftp(
        ftpIestatijumi(), [this](const QString& t) { ProcesaZinojums(t); }, kludaBezKastes());
    ftp.zurnals = kludaBezKastes();
    // shown at once, and "Pārtraukt" taken, while a server that does not answer keeps a file waiting
    ftp.statuss = [this](const QString& t) {
        StatusBar1->setText(t);
        ui::pump();
    };
    SarakstuIestatijumi i;
    i.utf8 = chk("chkXML_UTF8")->isChecked();
    i.tikaiMainitas = rdZovadeAllNew->itemIndex() == 1;
    i.kopsPedejas = PedejieSaraksti();
    i.atteli = chk("chkVisusAttelus")->isChecked();
    i.akcijuNodalas = AkcijuNodalas;
    i.sodien = core::today();
    // Replaces the default of the structure with the window's own value; the block size and the
    // disconnect interval keep their defaults.
    i.precesFaila = precesFaila;
    QStringList crc = ftp.SaktCrc(core::now());
    // the shop never gets a plain password: converted and stored before the lists are read
    ParolesUzHash(*m_vide.c, m_vide.lietotajs);
    SarakstuSaites s;
    s.tagad = [] { return core::now(); };
    s.statuss = [this](const QString& t) {
        StatusBar1->setText(t);
        ui::pump();
    };
    s.sakums = [this](const QString& t) { ProcesaZinojums(t); };
    // Captures crc, ftp and gaita by reference, which holds as they live until SarakstuFaili
    // returns. A goods file closed midway has no closing text and is uploaded without touching the
    // process list.
    s.fails = [&](SarakstaFails& f) {
        // Rewrites the line that s.sakums added when the list began. This comes before the name is
        // tested, because a list that was not made has no name but does have a reason to show.
        if (!f.pec.isEmpty()) ProcesaZinojums(f.pec, true);
        if (f.vards.isEmpty()) return;
        // A press of "Pārtraukt" made while the file was being built ends the job here, before
        // another upload starts.
        gaita.check();
        ftp.FailaUpload(&f.rindas, f.vards, &crc);
    };
    s.attels = [&](const QString& prefikss, const QByteArray& attels, const QString& atslega) {
        ftp.SutitAttelu(prefikss, attels, atslega, true, false, {});
    };
    // Lets the list builder drop the connection at its intervals. The object itself stays, with
    // its count of files given and refused, and is used again for the next upload.
    s.atvienot = [&] { ftp.Atvienot(); };
    // a list that fails ends the job here: the lists before it are sent, CRC.XML is not, and the
    // moment of the last run stays
    SarakstuFaili(*m_vide.c, i, s, gaita);
    crc << QStringLiteral("</CRC>");
    ftp.FailaUpload(nullptr, QStringLiteral("CRC.XML"), &crc);
    ftp.Atvienot();
    // a file the shop did not get keeps the moment where it was: the next run of changed goods then
    // sends again what this one did not deliver
    if (!ftp.nepienemti().isEmpty()) {
        m_ramis.Neizdevas(NepienemtiFaili(ftp.nepienemti(), ftp.doti()));
        return;
    }
    reg::RegKey r;
    if (r.openKey(Atslega(), true)) r.writeDateTime(QStringLiteral("LastZovadeFTP"), core::now());
}

// Starts the stock job under m_ramis, which also receives the connection parameters, and gives
// back its result. A radio group without a choice has index -1, for which neither branch runs.
bool TWWWEksports::SendAtlikumi() {
    return m_ramis.Palaist(EShopDarbs::Atlikumi, parametri(), [this] {
        if (rdExpTips->itemIndex() == 0)
            SendAtlikumiFtp();
        else if (rdExpTips->itemIndex() > 0)
            SendAtlikumiOc();
    });
}

// The kind of export is read inside the lambda, when the job really starts, and not when Palaist
// is called.
bool TWWWEksports::SendKlasifikatori() {
    return m_ramis.Palaist(EShopDarbs::Saraksti, parametri(), [this] {
        if (rdExpTips->itemIndex() == 0)
            SendKlasifikatoriFtp();
        else if (rdExpTips->itemIndex() > 0)
            SendKlasifikatoriOc();
    });
}

// Index 0 answers with a message that the XML export of history is not made, and 2 sends the
// client balances. OpenCart 2.0, index 1, has no branch, so the job ends without sending.
bool TWWWEksports::SendPZVesture() {
    return m_ramis.Palaist(EShopDarbs::Vesture, parametri(), [this] {
        if (rdExpTips->itemIndex() == 0)
            ui::msg().show(
                TranslateLine(QStringLiteral("WWWEksports"), QStringLiteral("SendPZVestureFtp"),
                              QStringLiteral("Pavadzīmju vēstures sūtīšana ar XML nav izstrādāta !!!")));
        else if (rdExpTips->itemIndex() == 2)
            SutitKlientuAtlikumus();
    });
}

// Both ways of receiving count as the same job, EShopDarbs::Pasutijumi, whichever kind of export
// is chosen.
bool TWWWEksports::ReceivePasutijumi() {
    return m_ramis.Palaist(EShopDarbs::Pasutijumi, parametri(), [this] {
        if (rdExpTips->itemIndex() == 0)
            ReceivePasutijumiFtp();
        else if (rdExpTips->itemIndex() > 0)
            ReceiveOC_2_FD();
    });
}

// The owner and the session are used when the window is first made. Later calls return the same
// window and ignore their arguments, so a different session needs the old window destroyed first.
TWWWEksports* GetWWWEksports(QWidget* owner, const SesijasVide& vide) {
    if (!WWWEksports) {
        WWWEksports = new TWWWEksports(owner, vide);
        // Connected without a receiver object, as the window itself is the sender and is going
        // away. The next GetWWWEksports then builds a new window instead of returning a dead
        // pointer.
        QObject::connect(WWWEksports, &QObject::destroyed, [] { WWWEksports = nullptr; });
    }
    return WWWEksports;
}

// Lets a caller ask whether the window exists without creating it, which GetWWWEksports would do
// together with reading the settings.
bool IrWWWEksports() {
    return WWWEksports != nullptr;
}
