/*
 * Runs the window that exchanges goods, stock and orders with one or two WooCommerce shops. The
 * constructor lays out both shops' settings and loads them, and the lists' ticks live on as key
 * texts that SaliktRindas must refresh before they are used or stored. Three jobs enter through
 * the base class's Ieeja, and veikaliem runs each for shop 1, shop 2 or both in turn. The senders
 * read rows from the program's database, post JSON to the REST API and write the ids the shop
 * answers back. Refusals are counted and told through Neizdevas, so a partly failed run is not
 * reported as a full one.
 */
#include "exchange/woocommerce/WWWWooCommerceForm.h"
#include "common/data/Epasts.h"
#include "common/data/Kludas.h"
#include "common/data/LietotajaAizsardziba.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/SakumaFaili.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "common/output/Dizainers.h"
#include "common/output/UzlimjuDati.h"
#include "common/stock/Cenas.h"
#include "exchange/connector/VeikalaFtp.h"
#include "exchange/eshop/opencart/OcSavienojums.h"
#include "exchange/woocommerce/WooAtlikumi.h"
#include "exchange/woocommerce/WooAtriAtlikumi.h"
#include "exchange/woocommerce/WooKategorijas.h"
#include "exchange/woocommerce/WooPasutijumi.h"
#include "exchange/woocommerce/WooPreces.h"
#include "exchange/woocommerce/WooTarvik.h"
#include "exchange/woocommerce/WooTeksts.h"
#include "platform/core/Error.h"
#include "platform/core/HiddenSecrets.h"
#include "platform/db/Condition.h"
#include "platform/db/MySql.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/net/HttpClient.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The one open window, or null. GetWWWWooCommerce sets it and the window's own destroyed signal
// clears it, so it does not outlive the object it points to.
TWWWWooCommerce* WWWWooCommerce = nullptr;

// The connection columns in the order of the settings fields: the first shop's twelve, its order
// department, then the second shop's twelve.
const char* const kKolonnas[] = {"ETOP_HTTP",
                                 "ETOP_CLIENTID",
                                 "ETOP_SECRETKEY",
                                 "E_SHOP_FTP",
                                 "E_SHOP_FTP_USERNAME",
                                 "E_SHOP_FTP_PASWORD",
                                 "E_SHOP_FTP_DIR",
                                 "E_SHOP_MYSQL_IP",
                                 "E_SHOP_MYSQL_USERNAME",
                                 "E_SHOP_MYSQL_PASWORD",
                                 "E_SHOP_MYSQL_DB",
                                 "E_SHOP_DB_PREFIX",
                                 "E_SHOP_ISNODALA_IN",
                                 "E_SHOP2_HTTP",
                                 "E_SHOP2_CLIENTID",
                                 "E_SHOP2_SECRETKEY",
                                 "E_SHOP2_FTP",
                                 "E_SHOP2_FTP_USERNAME",
                                 "E_SHOP2_FTP_PASWORD",
                                 "E_SHOP2_FTP_DIR",
                                 "E_SHOP2_MYSQL_IP",
                                 "E_SHOP2_MYSQL_USERNAME",
                                 "E_SHOP2_MYSQL_PASWORD",
                                 "E_SHOP2_MYSQL_DB",
                                 "E_SHOP2_DB_PREFIX"};

// The texts SendAtlikumi hands to Ieeja. "LastAtlikumi" is also the registry value
// SendAtlikumiWooCommerce asks iepriekseja for, so the two spellings have to stay equal or the
// "only changed" choice loses its starting time.
const SavienotajaIeeja kAtlikumi{"SendAtlikumi",
                                 "Nepilda atlikumu sūtīšanu - pildās cits process",
                                 "Sāk atlikumu sūtīšanu ...",
                                 "LastAtlikumi",
                                 "Atlikumi aizsūtīti !!!",
                                 "Atlikumi aizsūtīti"};
// The texts ReceivePasutijumi hands to Ieeja. Nothing in the order import reads "LastReceive"
// back: the orders are chosen by the date in PasutDatumsNo instead.
const SavienotajaIeeja kPasutijumi{"ReceivePasutijumi",
                                   "Nepilda pasūtījumu saņmšanu - pildās cits process",
                                   "Sāk pasūtījumu saņemšanu ...",
                                   "LastReceive",
                                   "Pasūtījumi saņemti !!!",
                                   "Pasūtījumu saņemti"};
// The texts SendZovade hands to Ieeja, for the general export and the Tarvik one alike.
// "LastZovade" is the value SendPrecesWooCommerce reads through iepriekseja, so both places must
// name it the same.
const SavienotajaIeeja kZovade{"SendZovade",
                               "Nepilda preču un grupu sūtīšanu - pildās cits process",
                               "Sāk preču un grupu sūtīšanu ...",
                               "LastZovade",
                               "Zovade un grupas aizsūtītas !!!",
                               "Zovade un grupas aizsūtītas"};

// Turns the ticked rows into the text kept in the registry. Ticked keys 3 and 7 give "3, 7", or "
// 3, 7" with arAtstarpi; nothing ticked gives an empty text or a single space. SarakstaAtslegas
// reads both forms to the same keys.
QString sarakstaTeksts(const QListWidget* l, bool arAtstarpi) {
    QStringList atslegas;
    // Goes by row, so the keys come out in the order the list shows them, which is the order by
    // name of the query that filled it, not the order of the numbers.
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->checkState() == Qt::Checked)
            atslegas << QString::number(l->item(i)->data(Qt::UserRole).toInt());
    // The leading space is put in front even when nothing is ticked, so a text that is not empty
    // does not prove that a key is in it. Parse it with SarakstaAtslegas before deciding.
    return (arAtstarpi ? QStringLiteral(" ") : QString()) + atslegas.join(QStringLiteral(", "));
}

// Makes an empty list owned by its Qt parent. The rows come later from aizpilditSarakstus, once
// the stored keys have been read.
QListWidget* cekSaraksts(QWidget* vecaks, const char* vards) {
    auto* l = new QListWidget(vecaks);
    l->setObjectName(QLatin1String(vards));
    l->setMinimumHeight(90);
    return l;
}

} // namespace

// The reverse of sarakstaTeksts, and tolerant of damaged text: parts that are no whole number are
// dropped and a repeated key is kept once, in the order first met. " 3, 7, 3, x" gives 3 and 7; an
// empty text or a lone space gives an empty list.
QList<int> SarakstaAtslegas(const QString& saraksts) {
    QList<int> r;
    for (const QString& d : saraksts.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        // Spaces are taken out of the part first, so the blank after each comma and the leading
        // one of the group lists do not matter. A part made of spaces alone becomes empty, fails
        // toInt and is left out.
        const int k = QString(d).remove(QLatin1Char(' ')).toInt(&ok);
        if (ok && !r.contains(k)) r << k;
    }
    return r;
}

// Builds the two settings pages first and loads the stored values last, since the loading writes
// straight into the widgets through their member pointers.
TWWWWooCommerce::TWWWWooCommerce(QWidget* owner, SesijasVide vide)
    : TSavienotajaLogs(owner, QStringLiteral("WWWWooCommerce"), QStringLiteral("TWWWWooCommerce"),
                       QStringLiteral("WWWWooCommerce"), RakstitajaVeids::WooCommerce, std::move(vide), 700) {
    setWindowTitle(QStringLiteral("Datu apmaiņa ar WooCommerce"));
    // Keeps the minimise button and the system menu but takes the maximise button away; the other
    // flags the base class set stay as they are.
    setWindowFlags((windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowSystemMenuHint) &
                   ~Qt::WindowMaximizeButtonHint);
    auto* g = new QGridLayout(tabSutisana);
    g->setVerticalSpacing(3);
    const QString piemers = QStringLiteral("https://veikals.lv");
    const QString serveraPiemers = QStringLiteral("Adrese un ports, piem. 192.168.0.1:21");
    // Builds the connection fields of one shop and hands each widget back through a reference to
    // its member pointer. It runs once for each shop: the suffix, empty for the first and "2" for
    // the second, keeps the object names apart, and the grid positions are the same on both pages.
    const auto savienojums = [&](QWidget* lapa, QGridLayout* gl, const char* sufikss, QLineEdit*& web,
                                 QLineEdit*& api, QLineEdit*& parole, QLineEdit*& ftp, QLineEdit*& ftpLiet,
                                 QLineEdit*& ftpParole, QLineEdit*& ftpDir, QLineEdit*& myIp,
                                 QLineEdit*& myLiet, QLineEdit*& myParole, QLineEdit*& myDb,
                                 QLineEdit*& myPrefix, QCheckBox*& atlautFtp, QCheckBox*& atlautHttp) {
        // Gives a temporary byte array, so the pointer from constData() is good only inside the
        // full expression that makes it. Keeping such a pointer in a variable for a later
        // statement would leave it dangling.
        const auto v = [&](const char* n) { return QByteArray(n) + sufikss; };
        web = iestatijumuLauks(gl, v("edWebAdrese").constData(), QStringLiteral("WEB adrese  :"), 0, 0);
        web->setPlaceholderText(piemers);
        web->setToolTip(piemers);
        api =
            iestatijumuLauks(gl, v("edAPIUserName").constData(), QStringLiteral("API atslēga :"), 1, 0, true);
        parole = iestatijumuLauks(gl, v("edAPIParole").constData(), QStringLiteral("API slēptā atslēga :"), 2,
                                  0, true);
        ftp = iestatijumuLauks(gl, v("edFTPVieta").constData(), QStringLiteral("FTP vieta, ports  :"), 3, 0);
        ftp->setToolTip(serveraPiemers);
        ftpLiet =
            iestatijumuLauks(gl, v("edFTPUserName").constData(), QStringLiteral("FTP Lietot.vārds :"), 4, 0);
        ftpParole =
            iestatijumuLauks(gl, v("edFTPParole").constData(), QStringLiteral("FTP parole :"), 5, 0, true);
        ftpDir = iestatijumuLauks(gl, v("edFTPDir").constData(), QStringLiteral("FTP katalogs :"), 6, 0);
        ftpDir->setToolTip(QStringLiteral("Piemēram : httpdocs"));
        myIp =
            iestatijumuLauks(gl, v("edMySQL_IP").constData(), QStringLiteral("MySQL adrese, ports :"), 0, 2);
        myIp->setToolTip(QStringLiteral("Adrese un ports, piem. 192.168.0.1:3306"));
        myLiet = iestatijumuLauks(gl, v("edMySQLUserName").constData(),
                                  QStringLiteral("MySQL Lietot.vārds :"), 1, 2);
        myParole = iestatijumuLauks(gl, v("edMySQLParole").constData(), QStringLiteral("MySQL Parole :"), 2,
                                    2, true);
        myDb = iestatijumuLauks(gl, v("edMySQL_DB").constData(), QStringLiteral("MySQL datu bāze"), 3, 2);
        myPrefix =
            iestatijumuLauks(gl, v("edMySQL_Prefix").constData(), QStringLiteral("MySQL prefix"), 4, 2);
        // a picture server that cannot speak TLS is reached in plain FTP only when this is ticked
        atlautFtp = new QCheckBox(QStringLiteral("Atļaut FTP bez TLS"), lapa);
        atlautFtp->setObjectName(QLatin1String(v("chkAtlautFTP")));
        auto* atlaujas = new QHBoxLayout;
        atlaujas->addWidget(atlautFtp);
        // the key pair is never sent over plain http unless this workstation allows it
        atlautHttp = new QCheckBox(QStringLiteral("Atļaut HTTP bez TLS"), lapa);
        atlautHttp->setObjectName(QLatin1String(v("chkAtlautHTTP")));
        atlaujas->addWidget(atlautHttp);
        // the fast stock writes into the first shop's database only
        if (sufikss[0] == '\0') {
            // Made only in the call with the empty suffix, so there is one such box for the whole
            // window. lasitRegistru, rakstitRegistru and atvertVeikalaDb use it without a null
            // check, which holds because the first shop's page is built in the constructor before
            // any of them can run.
            chkMySQLBezTLS = new QCheckBox(QStringLiteral("Atļaut MySQL bez TLS"), lapa);
            chkMySQLBezTLS->setObjectName(QStringLiteral("chkMySQLBezTLS"));
            atlaujas->addWidget(chkMySQLBezTLS);
        }
        atlaujas->addStretch();
        // The row of permissions goes to row 6 and leaves row 5 of these columns empty; on the
        // first page the order department takes that place.
        gl->addLayout(atlaujas, 6, 2, 1, 2);
    };
    // The first shop's fields stand on the base class's sending page. The order of the arguments
    // must follow the parameter list exactly: most are of the same pointer type, so two swapped
    // ones would still compile and put a value into the wrong setting.
    savienojums(tabSutisana, g, "", edWebAdrese, edAPIUserName, edAPIParole, edFTPVieta, edFTPUserName,
                edFTPParole, edFTPDir, edMySQL_IP, edMySQLUserName, edMySQLParole, edMySQL_DB, edMySQL_Prefix,
                chkAtlautFTP, chkAtlautHTTP);
    // There is one order department for both shops. ParbaudaParametrus refuses a run while it is
    // 0, and ReceivePasutijumiWooCommerce passes it to the import whichever shop the orders come
    // from.
    nodaluRinda(g, QStringLiteral("Pasūtījumu nodaļa :"), 5, 2);

    // the options both shops share
    rd1_2_E_veikals =
        new ui::RadioGroup(tabSutisana, QStringLiteral("rd1_2_E_veikals"), QStringLiteral("Sūtīt uz :"),
                           {QStringLiteral("Tikai 1. E-veikalu"), QStringLiteral("Tikai 2. E-veikalu"),
                            QStringLiteral("1. un 2. E-veikalu")});
    // The index carries the meaning used by veikaliem and ParbaudaParametrus: 0 is the first shop
    // alone, 1 the second alone, 2 both. Reordering the captions would redirect the jobs and
    // change what stored registry values mean.
    rd1_2_E_veikals->setItemIndex(0);
    g->addWidget(rd1_2_E_veikals, 0, 4, 4, 2);
    auto* lDat = new QLabel(QStringLiteral("Pasūtījums ielasīt no :"), tabSutisana);
    PasutDatumsNo = ui::datePicker(tabSutisana, QStringLiteral("PasutDatumsNo"));
    // The day orders are taken from until the registry gives a valid one; lasitRegistru replaces
    // it only with a date that reads as valid.
    PasutDatumsNo->setDate(QDate(2020, 12, 1));
    lDat->setBuddy(PasutDatumsNo);
    g->addWidget(lDat, 4, 4);
    g->addWidget(PasutDatumsNo, 4, 5);
    chkSendRekins = new QCheckBox(QStringLiteral("Jauniem pasūtījumiem sūtīt rēķinu"), tabSutisana);
    chkSendRekins->setObjectName(QStringLiteral("chkSendRekins"));
    g->addWidget(chkSendRekins, 5, 4, 1, 2);
    btSablonaFails = new QPushButton(QStringLiteral("Šablona fails :"), tabSutisana);
    btSablonaFails->setObjectName(QStringLiteral("btSablonaFails"));
    edSablonaFails = new QLineEdit(tabSutisana);
    edSablonaFails->setObjectName(QStringLiteral("edSablonaFails"));
    // Read-only, so the path comes from the file dialog, which checks that the file is there, or
    // from the registry.
    edSablonaFails->setReadOnly(true);
    g->addWidget(btSablonaFails, 6, 4);
    g->addWidget(edSablonaFails, 6, 5);

    auto* opcijas = new QHBoxLayout;
    rdZovadeDati =
        new ui::RadioGroup(tabSutisana, QStringLiteral("rdZovadeDati"),
                           QStringLiteral("Datu formāts pie 'Sūtīt zovade un grupas' :"),
                           {QStringLiteral("Visi dati"), QStringLiteral("Tikai cena un atlikums>0"),
                            QStringLiteral("Tarvik Serviss")},
                           2);
    // The index chooses the export: 0 sends groups and full goods data, 1 sends only changes of
    // goods, 2 goes to SendZovadeTarvik. The number is stored in the registry, so the order of the
    // captions is part of the stored format.
    rdZovadeDati->setItemIndex(0);
    opcijas->addWidget(rdZovadeDati);
    rdType = new ui::RadioGroup(tabSutisana, QStringLiteral("rdType"), QStringLiteral("Produktu tipi :"),
                                {QStringLiteral("Vienkāršais"), QStringLiteral("Ar variācijām")});
    // Index 1 makes SendPrecesWooCommerce send a variation after each new product. The Tarvik
    // export does not look at this choice.
    rdType->setItemIndex(0);
    opcijas->addWidget(rdType);
    auto* cek = new QVBoxLayout;
    // Makes a check box, names it and adds it to the options column. The object name is given
    // apart from the registry value name, and the two differ for some boxes, such as
    // chkAtlikIesutitDB and "AtlikNoVisamNodalam".
    const auto cekboks = [&](const char* vards, const QString& teksts) {
        auto* b = new QCheckBox(teksts, tabSutisana);
        b->setObjectName(QLatin1String(vards));
        cek->addWidget(b);
        return b;
    };
    chkXML_UTF8 = cekboks("chkXML_UTF8", QStringLiteral("Komentāru kodēt UTF-8 formātā"));
    // Takes effect for the first shop only: SendAtlikumiVeikalam sends the second shop's stock
    // over the REST API whether this is ticked or not.
    chkAtlikIesutitDB = cekboks("chkAtlikIesutitDB", QStringLiteral("Atlikumus sūtīt ar ātro metodi"));
    // Limits both the goods export and the REST stock export to what changed since the last run of
    // that same job; each job has its own mark. The direct database write of the first shop does
    // not read it.
    chkNewEdit = cekboks("chkNewEdit", QStringLiteral("Sūtīt tikai jaunās vai labotās"));
    opcijas->addLayout(cek);
    auto* cenas = new QGroupBox(QStringLiteral("Pārdošanas cenas Nr :"), tabSutisana);
    cenas->setObjectName(QStringLiteral("grpPardCenasNr"));
    auto* cg = new QGridLayout(cenas);
    QStringList numuri;
    // The price numbers run from 1 without a gap, so a number n stands at index n - 1.
    // lasitRegistru counts on that when it selects the stored number.
    for (int i = 1; i <= 16; ++i)
        numuri << QString::number(i);
    const auto cenasNr = [&](const char* vards, const QString& uzraksts, int rinda) {
        auto* l = new QLabel(uzraksts, cenas);
        auto* c = new QComboBox(cenas);
        c->setObjectName(QLatin1String(vards));
        c->addItems(numuri);
        l->setBuddy(c);
        cg->addWidget(l, rinda, 0);
        cg->addWidget(c, rinda, 1);
        return c;
    };
    cmbWeb1PardCenasNr = cenasNr("cmbWeb1PardCenasNr", QStringLiteral("1. E-veikals :"), 0);
    cmbWeb2PardCenasNr = cenasNr("cmbWeb2PardCenasNr", QStringLiteral("2. E-veikals :"), 1);
    opcijas->addWidget(cenas);
    opcijas->addStretch();
    g->addLayout(opcijas, 7, 0, 1, 6);

    // Builds the three selection lists of one shop. The suffix here is "1" or "2", unlike the
    // connection fields, where the first shop has none.
    const auto atlases = [&](QWidget* lapa, QGridLayout* gl, int rinda, const char* sufikss,
                             QListWidget*& nod, QListWidget*& pieg, QListWidget*& grupas) {
        auto* h = new QGridLayout;
        const auto v = [&](const char* n) { return QByteArray(n) + sufikss; };
        nod = cekSaraksts(lapa, v("chkNodalas").constData());
        pieg = cekSaraksts(lapa, v("chkPiegadataji").constData());
        // The group list's name ends in "_1" or "_2", which the plain suffix would not give, so
        // the whole name is chosen here.
        grupas = cekSaraksts(lapa, sufikss[0] == '1' ? "chkPrecuPapildgrupa3_1" : "chkPrecuPapildgrupa3_2");
        int kol = 0;
        for (const auto& [l, t] :
             {std::pair{nod, QStringLiteral("Nodaļas :")}, std::pair{pieg, QStringLiteral("Piegādātāji :")},
              std::pair{grupas, QStringLiteral("Preču 3.papildgrupa :")}}) {
            auto* lab = new QLabel(t, lapa);
            lab->setBuddy(l);
            h->addWidget(lab, 0, kol);
            h->addWidget(l, 1, kol);
            ++kol;
        }
        gl->addLayout(h, rinda, 0, 1, 6);
    };
    // Shows the first shop's lists while they are still empty; the pointers must be set by now
    // because aizpilditSarakstus fills both shops' lists in one pass.
    atlases(tabSutisana, g, 8, "1", chkNodalas1, chkPiegadataji1, chkPrecuPapildgrupa3_1);

    auto* grafiki = new QHBoxLayout;
    grafiki->addWidget(grafiks(tabSutisana, "rdZovade", QStringLiteral("Preču un grupu datu eksports"),
                               QStringLiteral("Nesūtīt automātiski"), QStringLiteral("Vienu reizi dienā :"),
                               "shZovadePlkst", "edZovadeTime", "AutoZovade", "ZovadeTime", "ZovadePlkst"));
    grafiki->addWidget(grafiks(tabSutisana, "rdAtlikumi", QStringLiteral("Preču atlikumu eksports"),
                               QStringLiteral("Nesūtīt automātiski"), QStringLiteral("Vienu reizi dienā :"),
                               "shAtlikPlkst", "edAtlikumiTime", "AutoPrecuAtlikumi", "AtlikumiTime",
                               "AtlikPlkst"));
    grafiki->addWidget(pasutijumuGrafiks());
    g->addLayout(grafiki, 9, 0, 1, 6);

    // Ties the three job buttons to the same public entries that can be called from outside the
    // window, so a click passes through the same checks and texts.
    g->addLayout(ieejuPogas({{&btExportZovade, "btExportZovade", QStringLiteral("Sūtīt zovade un grupas"),
                              [this] { SendZovade(); }},
                             {&btExportAtlikumi, "btExportAtlikumi",
                              QStringLiteral("Sūtīt atlikumus un cenas"), [this] { SendAtlikumi(); }},
                             {&btSanemt, "btSanemt", QStringLiteral("Pasūtījumu datu apmaiņa"),
                              [this] { ReceivePasutijumi(); }}}),
                 10, 0, 1, 6);

    // the second shop's page
    auto* lapa2 = new QWidget;
    lapa2->setObjectName(QStringLiteral("tabParametri2"));
    auto* g2 = new QGridLayout(lapa2);
    g2->setVerticalSpacing(3);
    // The second shop gets the same fields on its own page. Its call does not make the box for
    // plain MySQL, and atvertVeikalaDb does not allow an unencrypted connection for this shop.
    savienojums(lapa2, g2, "2", edWebAdrese2, edAPIUserName2, edAPIParole2, edFTPVieta2, edFTPUserName2,
                edFTPParole2, edFTPDir2, edMySQL_IP2, edMySQLUserName2, edMySQLParole2, edMySQL_DB2,
                edMySQL_Prefix2, chkAtlautFTP2, chkAtlautHTTP2);
    auto* uzcen = new QGroupBox(QStringLiteral("Uzcenojuma % :"), lapa2);
    uzcen->setObjectName(QStringLiteral("grpUzcenojums"));
    auto* ug = new QGridLayout(uzcen);
    // The two limits are used by the Tarvik export for the second shop alone. The texts set here
    // are replaced as soon as the registry key opens, even by an empty text; SendZovadeTarvik
    // therefore keeps 30 and 70 as its own fallback.
    edUzcenLow = iestatijumuLauks(ug, "edUzcenLow", QStringLiteral("Low no 0 līdz "), 0, 0);
    edUzcenLow->setText(QStringLiteral("30"));
    edUzcenHigh = iestatijumuLauks(ug, "edUzcenHigh", QStringLiteral("High no"), 1, 0);
    edUzcenHigh->setText(QStringLiteral("70"));
    g2->addWidget(uzcen, 0, 4, 3, 2);
    // the seller's meta data go with the goods only to the marketplace of that firm, by its number
    edTarvikRegNr = iestatijumuLauks(g2, "edTarvikRegNr", QStringLiteral("Tarvik reģ. Nr. :"), 3, 4);
    edTarvikRegNr->setToolTip(QStringLiteral("Tirgus vietas firmas reģistrācijas numurs"));
    // the firm's server that publishes the picture folders of the tyre and rim export under "/ftp/"
    edAtteluServeris = iestatijumuLauks(g2, "edAtteluServeris", QStringLiteral("Attēlu serveris :"), 4, 4);
    edAtteluServeris->setToolTip(QStringLiteral("Piemēram : https://atteli.piemers.lv"));
    atlases(lapa2, g2, 7, "2", chkNodalas2, chkPiegadataji2, chkPrecuPapildgrupa3_2);
    g2->setRowStretch(8, 1);
    // Put in at position 1, directly behind the page at position 0. The current page is set to 0
    // further down.
    pgLappuses->insertTab(1, lapa2, QStringLiteral("Papildus iestatīšana"));

    connect(btSablonaFails, &QPushButton::clicked, this, [this] { btSablonaFailsClick(); });

    // Enter in a setting moves on to the next one, as in every form of the program
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (e->objectName().startsWith(QLatin1String("ed")) ||
            e->objectName().startsWith(QLatin1String("sh")))
            ui::enterMovesOn(e);

    // The order of the loading matters: lasitRegistru fills the key texts such as Nodalu1Rinda,
    // and aizpilditSarakstus turns them into ticks. With the two calls swapped the lists would
    // come up with nothing ticked, and the next SaliktRindas would write that emptiness over the
    // stored choice.
    pgLappuses->setCurrentIndex(0);
    lasitRegistru();
    lasitIestatijumus(iestatijumuKolonnas());
    aizpilditSarakstus();
    TranslateForm(this);
    UzstaditFontu(this);
}

// Saves while the window is still whole. The list widgets are children that QWidget's destructor
// deletes later, so the ticks can still be read here. The save must also be called from this body:
// once the base class's destructor runs, a virtual call no longer reaches this class's overrides.
TWWWWooCommerce::~TWWWWooCommerce() {
    // the ticks as they are now: a change made without a job run or a close is kept as well
    SaliktRindas();
    saglabatAizverot();
}

// The ticks are gathered before the base class handles the closing, because rakstitRegistru writes
// the key texts and not the state of the lists.
void TWWWWooCommerce::closeEvent(QCloseEvent* e) {
    SaliktRindas();
    TSavienotajaLogs::closeEvent(e);
}

// Loads this workstation's choices. When the key cannot be opened the method leaves at once and
// the values set by the constructor stay. The value names must match those in rakstitRegistru one
// for one, since nothing else ties the two methods together.
void TWWWWooCommerce::lasitRegistru() {
    reg::RegKey r;
    if (!r.openKey(registraCels(), false)) return;
    lasitGrafikus(r);
    // A value that is missing or cannot be read as text comes back as an empty text, so one
    // damaged value does not stop the rest from loading. The fields filled through it are then
    // simply blank.
    const auto teksts = [&](const char* vards) {
        try {
            return r.valueExists(QLatin1String(vards)) ? r.readString(QLatin1String(vards)) : QString();
        } catch (const reg::Error&) {
            return QString();
        }
    };
    const auto cekboks = [&](const char* vards, QCheckBox* b) {
        lasitVertibu(r, vards, [&](const QString& v) { b->setChecked(r.readBool(v)); });
    };
    // skaits is the number of buttons in the group, and an index outside 0 to skaits - 1 is
    // ignored. With 3 buttons a stored 2 selects the last one, while a stored 3 or -1 leaves the
    // group as it was. A button added to a group needs its count raised here too.
    const auto radio = [&](const char* vards, ui::RadioGroup* rg, int skaits) {
        lasitVertibu(r, vards, [&](const QString& v) {
            const int i = r.readInteger(v);
            if (i >= 0 && i < skaits) rg->setItemIndex(i);
        });
    };
    lasitVertibu(r, "PasutDatumsNo", [&](const QString& v) {
        const QDate d = r.readDate(v);
        // An invalid date is passed over, so the picker keeps the day set in the constructor.
        if (d.isValid()) PasutDatumsNo->setDate(d);
    });
    cekboks("SendRekins", chkSendRekins);
    cekboks("AtlautFTP1", chkAtlautFTP);
    cekboks("AtlautFTP2", chkAtlautFTP2);
    cekboks("AtlautHTTP1", chkAtlautHTTP);
    cekboks("AtlautHTTP2", chkAtlautHTTP2);
    cekboks("MySQLBezTLS", chkMySQLBezTLS);
    edSablonaFails->setText(teksts("SablonaFails"));
    radio("ZovadeDati", rdZovadeDati, 3);
    cekboks("XML_UTF8", chkXML_UTF8);
    cekboks("AtlikNoVisamNodalam", chkAtlikIesutitDB);
    // Set back before the stored choice is read, so without a valid stored index only the first
    // shop is served.
    rd1_2_E_veikals->setItemIndex(0);
    radio("Uz1_2_E_veikalu", rd1_2_E_veikals, 3);
    // The key texts are only taken over here; no list is touched yet. aizpilditSarakstus parses
    // them when it creates the rows.
    Nodalu1Rinda = teksts("Nodalu1Rinda");
    Piegadataju1Rinda = teksts("Piegadataju1Rinda");
    Nodalu2Rinda = teksts("Nodalu2Rinda");
    Piegadataju2Rinda = teksts("Piegadataju2Rinda");
    cekboks("CenasNewEdit", chkNewEdit);
    radio("ProduktaTips", rdType, 2);
    PrecuPapildgrupa3_1Rinda = teksts("PrecuPapildgrupa3_1Rinda");
    PrecuPapildgrupa3_2Rinda = teksts("PrecuPapildgrupa3_2Rinda");
    edUzcenLow->setText(teksts("UzcenLow"));
    edUzcenHigh->setText(teksts("UzcenHigh"));
    edTarvikRegNr->setText(teksts("TarvikRegNr"));
    edAtteluServeris->setText(teksts("AtteluServeris"));
    // The price number is stored as text. "5" selects index 4; an empty text, "0", "17" or
    // anything that is no number falls back to index 0, which is price number 1.
    for (const auto& [vards, c] : {std::pair{"Web1PardCenasNr", cmbWeb1PardCenasNr},
                                   std::pair{"Web2PardCenasNr", cmbWeb2PardCenasNr}}) {
        bool ok = false;
        const int n = teksts(vards).trimmed().toInt(&ok);
        c->setCurrentIndex(ok && n >= 1 && n <= c->count() ? n - 1 : 0);
    }
}

// Stores this workstation's choices. The lists go out through their key texts, so the caller has
// to run SaliktRindas first, as the destructor and closeEvent do; otherwise the ticks of an
// earlier moment are written. The connection settings are not written here: they travel through
// iestatijumuKolonnas.
void TWWWWooCommerce::rakstitRegistru() {
    reg::RegKey r;
    if (!r.openKey(registraCels(), true)) return;
    rakstitGrafikus(r);
    r.writeDate(QStringLiteral("PasutDatumsNo"), PasutDatumsNo->date());
    r.writeBool(QStringLiteral("SendRekins"), chkSendRekins->isChecked());
    r.writeBool(QStringLiteral("AtlautFTP1"), chkAtlautFTP->isChecked());
    r.writeBool(QStringLiteral("AtlautFTP2"), chkAtlautFTP2->isChecked());
    r.writeBool(QStringLiteral("AtlautHTTP1"), chkAtlautHTTP->isChecked());
    r.writeBool(QStringLiteral("AtlautHTTP2"), chkAtlautHTTP2->isChecked());
    r.writeBool(QStringLiteral("MySQLBezTLS"), chkMySQLBezTLS->isChecked());
    r.writeString(QStringLiteral("SablonaFails"), edSablonaFails->text());
    // A group with nothing selected has index -1; it is stored as 0, the first choice, so the
    // value read back is one that lasitRegistru accepts.
    r.writeInteger(QStringLiteral("ZovadeDati"), qMax(0, rdZovadeDati->itemIndex()));
    r.writeBool(QStringLiteral("XML_UTF8"), chkXML_UTF8->isChecked());
    r.writeBool(QStringLiteral("AtlikNoVisamNodalam"), chkAtlikIesutitDB->isChecked());
    r.writeInteger(QStringLiteral("Uz1_2_E_veikalu"), qMax(0, rd1_2_E_veikals->itemIndex()));
    // Pairs each value name with the member it is written from. The pointers refer to members of
    // this object and are used only in the loop that follows.
    const std::pair<const char*, const QString*> saraksti[] = {
        {"Nodalu1Rinda", &Nodalu1Rinda},
        {"Piegadataju1Rinda", &Piegadataju1Rinda},
        {"PrecuPapildgrupa3_1Rinda", &PrecuPapildgrupa3_1Rinda},
        {"Nodalu2Rinda", &Nodalu2Rinda},
        {"Piegadataju2Rinda", &Piegadataju2Rinda},
        {"PrecuPapildgrupa3_2Rinda", &PrecuPapildgrupa3_2Rinda}};
    for (const auto& [vards, t] : saraksti)
        r.writeString(QLatin1String(vards), *t);
    r.writeBool(QStringLiteral("CenasNewEdit"), chkNewEdit->isChecked());
    r.writeInteger(QStringLiteral("ProduktaTips"), qMax(0, rdType->itemIndex()));
    r.writeString(QStringLiteral("UzcenLow"), edUzcenLow->text());
    r.writeString(QStringLiteral("UzcenHigh"), edUzcenHigh->text());
    r.writeString(QStringLiteral("TarvikRegNr"), edTarvikRegNr->text());
    r.writeString(QStringLiteral("AtteluServeris"), edAtteluServeris->text());
    // The shown number is stored, not the index, which is one lower. The reading side converts it
    // back with n - 1.
    r.writeString(QStringLiteral("Web1PardCenasNr"), cmbWeb1PardCenasNr->currentText());
    r.writeString(QStringLiteral("Web2PardCenasNr"), cmbWeb2PardCenasNr->currentText());
}

// Pairs each settings column with its edit field purely by position, for reading and for writing
// alike. The constructor passes the result to lasitIestatijumus, which is how the fields get their
// first values.
std::vector<TSavienotajaLogs::IestatijumuKolonna> TWWWWooCommerce::iestatijumuKolonnas() const {
    // The order must repeat kKolonnas. The null at the thirteenth place belongs to
    // E_SHOP_ISNODALA_IN, the order department, which has no line edit.
    const QLineEdit* const lauki[] = {
        edWebAdrese,  edAPIUserName,    edAPIParole,    edFTPVieta,      edFTPUserName,
        edFTPParole,  edFTPDir,         edMySQL_IP,     edMySQLUserName, edMySQLParole,
        edMySQL_DB,   edMySQL_Prefix,   nullptr,        edWebAdrese2,    edAPIUserName2,
        edAPIParole2, edFTPVieta2,      edFTPUserName2, edFTPParole2,    edFTPDir2,
        edMySQL_IP2,  edMySQLUserName2, edMySQLParole2, edMySQL_DB2,     edMySQL_Prefix2};
    // Catches only a differing number of entries (25 on both sides). Two entries swapped in one of
    // the arrays pass this check and would store, for example, a password in the column of a user
    // name.
    static_assert(std::size(lauki) == std::size(kKolonnas));
    std::vector<IestatijumuKolonna> k;
    // The constness is cast away because the method is const while the receiver of the pairs
    // writes into the fields when loading.
    for (int i = 0; i < int(std::size(lauki)); ++i)
        k.push_back({kKolonnas[i], const_cast<QLineEdit*>(lauki[i])});
    return k;
}

// Reads suppliers, departments and goods groups and fills both shops' lists from one pass over
// each query. The rows are only added, not cleared first, so a second call would double them; the
// constructor calls it once.
void TWWWWooCommerce::aizpilditSarakstus() {
    // Without a database connection the lists stay empty.
    if (!m_vide.c) return;
    db::Connection& c = *m_vide.c;
    // One kind of list: its query, the lists of shop 1 and shop 2, and the key texts that decide
    // their ticks. The query must give the name in the first column and the key in the second, as
    // the loop reads them by position.
    struct Veids {
        const char* sql;
        QListWidget *l1, *l2;
        const QString *r1, *r2;
    };
    const Veids veidi[] = {
        {"SELECT DISTINCT N_KLIENT.GNOS KLIENTS, N_KLPREC.ISPRKLIENT FROM N_KLPREC, N_KLIENT "
         "WHERE N_KLPREC.ISPRKLIENT = N_KLIENT.ISN ORDER BY 1",
         chkPiegadataji1, chkPiegadataji2, &Piegadataju1Rinda, &Piegadataju2Rinda},
        {"SELECT N_DEPART.GNOS NODALA, N_DEPART.ISN FROM N_DEPART WHERE COALESCE(FLAG_3D, 'F')='F' ORDER BY "
         "1",
         chkNodalas1, chkNodalas2, &Nodalu1Rinda, &Nodalu2Rinda},
        {"SELECT N_PAPILDGRUP3.GNOS PR_GRUPA, N_PAPILDGRUP3.ISN FROM N_PAPILDGRUP3 ORDER BY 1",
         chkPrecuPapildgrupa3_1, chkPrecuPapildgrupa3_2, &PrecuPapildgrupa3_1Rinda,
         &PrecuPapildgrupa3_2Rinda},
    };
    for (const Veids& v : veidi) {
        // Parsed once before the rows are read, so each row needs only a lookup of its key.
        const QList<int> a1 = SarakstaAtslegas(*v.r1), a2 = SarakstaAtslegas(*v.r2);
        db::Query q(c, QString::fromUtf8(v.sql), &c.shared());
        for (q.open(); !q.eof(); q.next()) {
            const QString vards = q.field(0).asString();
            const int k = q.field(1).asInt();
            // The same row goes into both lists, each with the tick its own shop's text asks for.
            // With "3" stored for the first shop and "7" for the second, key 3 is ticked only in
            // the first list.
            for (const auto& [l, a] : {std::pair{v.l1, &a1}, std::pair{v.l2, &a2}}) {
                // Constructing the item with the list as parent adds it at the end and gives the
                // list its ownership, so there is nothing to delete here.
                auto* it = new QListWidgetItem(vards, l);
                // The key rides along with the row; sarakstaTeksts reads it from this same role
                // when the ticks are gathered.
                it->setData(Qt::UserRole, k);
                it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
                // The state is set for unticked rows too, since Qt shows no box at all for an item
                // without a check state. A stored key that the query no longer returns gets no
                // row, and so it drops out of the text at the next SaliktRindas.
                it->setCheckState(a->contains(k) ? Qt::Checked : Qt::Unchecked);
            }
        }
    }
}

// Copies the ticks of all six lists into the key texts that the exports and rakstitRegistru work
// from. A tick changed later has no effect on them until this runs again.
void TWWWWooCommerce::SaliktRindas() {
    Nodalu1Rinda = sarakstaTeksts(chkNodalas1, false);
    Piegadataju1Rinda = sarakstaTeksts(chkPiegadataji1, false);
    // The third argument puts a space in front of the text for the two group lists. It makes no
    // difference to SarakstaAtslegas, which strips spaces.
    PrecuPapildgrupa3_1Rinda = sarakstaTeksts(chkPrecuPapildgrupa3_1, true);
    Nodalu2Rinda = sarakstaTeksts(chkNodalas2, false);
    Piegadataju2Rinda = sarakstaTeksts(chkPiegadataji2, false);
    PrecuPapildgrupa3_2Rinda = sarakstaTeksts(chkPrecuPapildgrupa3_2, true);
}

// Brings the key texts up to date before the settings are written, so the save and the job that
// follows see the same selection.
void TWWWWooCommerce::SaglabatIestatijumus() {
    SaliktRindas();
    // the settings stay on screen; the job goes on with them
    (void)rakstitIestatijumus();
}

// Checks what a run needs and stops at the first thing missing; 1 means the run may go on. The
// first shop's address and keys are demanded for each choice of shops, the second shop's only when
// the choice includes it.
int TWWWWooCommerce::ParbaudaParametrus() {
    if (edWebAdrese->text().isEmpty())
        return Neiztur(-1, "WWWWooCommerce", "ParbaudaParametrus1", "Nav ievadīta WEB adrese !!!");
    if (edAPIUserName->text().isEmpty())
        return Neiztur(-2, "WWWWooCommerce", "ParbaudaParametrus2", "Nav ievadīta WEB atslēga !!!");
    if (edAPIParole->text().isEmpty())
        return Neiztur(-3, "WWWWooCommerce", "ParbaudaParametrus3", "Nav ievadīts WEB slēptā atslēga !!!");
    // A department of 0 means none is chosen. The test guards all three jobs, although only the
    // order import uses the department.
    if (nodala() == 0) return Neiztur(-6, "Parcenosana", "BtSaveClick3", "Nav ievadīta nodaļa/noliktava !!!");
    if (chkSendRekins->isChecked() && edSablonaFails->text().isEmpty())
        return Neiztur(-7, "WWWWooCommerce", "ParbaudaParametrus4", "Nav izvēlēts šablona fails !!!");
    // Choice 0, or no choice at all, leaves the second shop out, so its fields may stay empty.
    if (rd1_2_E_veikals->itemIndex() <= 0) return 1;
    if (edWebAdrese2->text().isEmpty())
        return Neiztur(-8, "WWWWooCommerce", "ParbaudaParametrus5", "Nav ievadīta 2. WEB adrese !!!");
    if (edAPIUserName2->text().isEmpty())
        return Neiztur(-9, "WWWWooCommerce", "ParbaudaParametrus6", "Nav ievadīta 2. WEB atslēga !!!");
    if (edAPIParole2->text().isEmpty())
        return Neiztur(-10, "WWWWooCommerce", "ParbaudaParametrus7",
                       "Nav ievadīts 2. WEB slēptā atslēga !!!");
    return 1;
}

// Runs the work for each chosen shop, one after the other and the first shop first. Choice 0 gives
// shop 1, choice 1 gives shop 2, choice 2 gives both; with nothing selected the work is not
// called. An exception from the first shop's work leaves the method, so the second shop is then
// not reached.
void TWWWWooCommerce::veikaliem(const std::function<void(int)>& darbs) {
    const int uz = rd1_2_E_veikals->itemIndex();
    if (uz == 0 || uz == 2) darbs(1);
    if (uz == 1 || uz == 2) darbs(2);
}

// Gives Ieeja the check, the preparation and the work. The preparation is needed because the
// senders read the key texts: without it a tick set since the window opened would be ignored.
bool TWWWWooCommerce::SendAtlikumi() {
    return Ieeja(
        kAtlikumi, [this] { return ParbaudaParametrus(); }, [this] { SaliktRindas(); },
        [this] { veikaliem([this](int v) { SendAtlikumiVeikalam(v); }); });
}

// No preparation is passed, since the order import depends on the date, the department and the
// connection fields but on none of the tick lists.
bool TWWWWooCommerce::ReceivePasutijumi() {
    return Ieeja(
        kPasutijumi, [this] { return ParbaudaParametrus(); }, {},
        [this] { veikaliem([this](int v) { ReceivePasutijumiWooCommerce(v); }); });
}

// Sends goods to the chosen shops and tells a run in which no shop had anything to send apart from
// one that sent something.
bool TWWWWooCommerce::SendZovade() {
    return Ieeja(
        kZovade, [this] { return ParbaudaParametrus(); }, [this] { SaliktRindas(); },
        [this] {
            // Counts the shops visited and those with nothing to send. With both shops chosen and
            // one of them empty the counts are 2 and 1, and the run ends in the ordinary way; only
            // 2 and 2, or 1 and 1 for a single shop, lead to the "nothing to send" message.
            int veikali = 0, tuksi = 0;
            veikaliem([&](int v) {
                ++veikali;
                // The choice is read again for each shop. Both senders answer false only for an
                // empty selection; refused goods are told by the sender itself and still answer
                // true.
                if (rdZovadeDati->itemIndex() == 2) {
                    if (!SendZovadeTarvik(v)) ++tuksi;
                } else {
                    if (!SendZovadeWooCommerce(v)) ++tuksi;
                }
            });
            // no shop had anything to send: said so, never as sent
            if (veikali > 0 && tuksi == veikali) {
                const QString zina =
                    rdZovadeDati->itemIndex() == 2
                        ? TranslateLine(QStringLiteral("TWooCommerce"), QStringLiteral("NavRiepu"),
                                        QStringLiteral("Nav riepu un disku, ko sūtīt"))
                        : TranslateLine(QStringLiteral("TWooCommerce"), QStringLiteral("NavPrecu"),
                                        QStringLiteral("Nav preču un preču grupu, ko sūtīt"));
                BeigtBezZimes();
                StatusBar1->setText(zina);
                ProcesaZinojums(zina);
            }
        });
}

// Picks the way the stock travels. With the fast method ticked and both shops chosen, the first
// shop's tables are written directly and the second shop still gets its stock over the REST API.
void TWWWWooCommerce::SendAtlikumiVeikalam(int veikals) {
    if (chkAtlikIesutitDB->isChecked() && veikals == 1)
        SendAtlikumiFD();
    else
        SendAtlikumiWooCommerce(veikals);
}

// Translates a line of this window and fills its places. The translated pattern is kept in
// m_teksti under language and key, so a loop over thousands of goods looks each text up once, and
// a change of language simply uses other entries.
QString TWWWWooCommerce::wt(const char* atslega, const char* lv, const QStringList& vertibas) const {
    const QString k = TulkosanasValoda() + QLatin1Char('.') + QLatin1String(atslega);
    auto i = m_teksti.constFind(k);
    // The pattern goes into the cache before the values are filled in, so one call's values do not
    // leak into the next. The first text given for a key is the one kept: callers sharing a key,
    // such as "LogPrecesKluda", must pass the same default text and the same order of values.
    if (i == m_teksti.constEnd())
        i = m_teksti.insert(
            k, TranslateLine(QStringLiteral("TWooCommerce"), QLatin1String(atslega), QString::fromUtf8(lv)));
    return FillPlaces(*i, vertibas);
}

// A shop number of 0 or less chooses the sentence that names no shop.
void TWWWWooCommerce::nepieejams(const QString& kas, int veikals) {
    ProcesaZinojums(veikals > 0
                        ? wt("LogNavPieejamaVeikalam", "%1 (%2. E-veikals) šajā versijā vēl nav pieejama",
                             {kas, QString::number(veikals)})
                        : wt("LogNavPieejama", "%1 šajā versijā vēl nav pieejama", {kas}));
}

// Takes one shop's orders page by page, imports each page before asking for the next, then makes
// the invoices and reports the totals. A break in the paging does not undo the pages already
// imported: their orders keep their invoices and their place in the summary.
void TWWWWooCommerce::ReceivePasutijumiWooCommerce(int veikals) {
    const QString adrese = (veikals == 2 ? edWebAdrese2 : edWebAdrese)->text().trimmed();
    const QString atslega = (veikals == 2 ? edAPIUserName2 : edAPIUserName)->text();
    const QString noslepums = (veikals == 2 ? edAPIParole2 : edAPIParole)->text();
    // Checked before any request is built, because the keys would go out with the very first one.
    if (!drosaAdrese(veikals, adrese)) {
        Neizdevas(TranslateLine(
            QStringLiteral("TWooCommerce"), QStringLiteral("NedrosaAdresePasutijumi"),
            QStringLiteral("E-veikals : %1 WEB adresei jāsākas ar https:// - pasūtījumi netika saņemti"),
            {QString::number(veikals)}));
        return;
    }
    StatusBar1->setText(wt("StatussPasutijumi", "Pasūtījumi..."));
    WooPasutijumuIestatijumi iest;
    iest.veikals = veikals;
    iest.nodala = nodala();
    iest.nokPvn = m_vide.firma.DEF_PVN;
    // The import knows the shop by its address as typed, trimmed and cut to 200 characters.
    // Editing the address therefore gives the shop another identity for the orders that follow.
    iest.veikalaId = adrese.left(200);
    net::HttpClient http;
    http.caFile = caFails;
    http.totalTimeoutSeconds = 180;
    // The chosen day from its first second: 1 December 2020 becomes "2020-12-01T00:00:00".
    const QString noDienas =
        PasutDatumsNo->date().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("T00:00:00");
    // WooCommerce gives at most 100 orders a page. The same number goes into per_page and into the
    // test that ends the loop, so the limit is applied once, before both uses; a value below 1
    // becomes 1.
    const int kLapa = qBound(1, pasutijumuLapa, 100);
    WooPasutijumuIznakums kopa;
    bool partraukts = false; // a page the shop did not give: the orders after it are not taken
    // the pages are followed until one comes short: a shop with more new orders than one page holds
    // gives them all
    for (int lapa = 1; lapa <= 10000; ++lapa) {
        // Rebuilt for each page, since the page number changes.
        net::HttpClient::Pairs vaicajums{{QStringLiteral("per_page"), QString::number(kLapa)},
                                         {QStringLiteral("page"), QString::number(lapa)},
                                         {QStringLiteral("after"), noDienas}};
        // Over https the keys travel as query parameters, over plain http in the Authorization
        // header. atslegasGalvene makes the opposite test and is empty over https, so each request
        // carries the keys exactly once.
        if (!vienkarsaisHttp(veikals))
            vaicajums << qMakePair(QStringLiteral("consumer_key"), atslega)
                      << qMakePair(QStringLiteral("consumer_secret"), noslepums);
        const net::HttpResponse r =
            http.get(adrese + QStringLiteral("/wp-json/wc/v3/orders"), vaicajums, atslegasGalvene(veikals));
        // Status 0 means that no HTTP answer came at all, so there is only the transport's error
        // text to show. The longer detail goes to the error record alone, and both pass through
        // bezAtslegam first.
        if (r.status == 0) {
            const QString zina =
                TranslateLine(QStringLiteral("TWooCommerce"),
                              QStringLiteral("ReceivePasutijumiWooCommerceM1"),
                              QStringLiteral("Kļūda ielasot pasūtījumus no WooCommerce(1). Paziņojums :\n")) +
                bezAtslegam(veikals, r.error);
            MyErrorHandle(*m_vide.c, m_vide.lietotajs.LietotajaVards,
                          QStringLiteral("TWooCommerce::ReceivePasutijumiWooCommerce"), zina,
                          bezAtslegam(veikals, r.detail));
            ProcesaZinojums(zina);
            partraukts = true;
            break;
        }
        // The shop answered, but not with the orders. The first 500 bytes of its answer are
        // logged, which keeps a whole HTML error page out of the list.
        if (r.status != 200) {
            ProcesaZinojums(
                wt("LogPasutijumuKluda", "Kļūda %1 ielasot pasūtījumus. Paziņojums:%2",
                   {QString::number(r.status), bezAtslegam(veikals, QString::fromUtf8(r.body.left(500)))}));
            partraukts = true;
            break;
        }
        QJsonParseError kl{};
        const QJsonDocument d = QJsonDocument::fromJson(r.body, &kl);
        // Valid JSON is not enough: an error object in place of the list is refused as well, as
        // otherwise it would look like an empty last page and the run would seem complete.
        if (kl.error != QJsonParseError::NoError || !d.isArray()) {
            ProcesaZinojums(wt("LogPasutijumiNavJson",
                               "E-veikals : %1 pasūtījumu atbilde nav JSON saraksts - saņemšana pārtraukta",
                               {QString::number(veikals)}));
            partraukts = true;
            break;
        }
        const QJsonArray pasutijumi = d.array();
        WooPasutijumuIznakums iz;
        try {
            iz = ImportetWooPasutijumus(
                *m_vide.c, m_vide.lietotajs, pasutijumi, iest,
                [this](const QString& t) { ProcesaZinojums(t); }, gaita());
        } catch (const core::Error& e) {
            // another workstation takes the same orders in: it writes them, this one nothing
            ProcesaZinojums(e.message());
            partraukts = true;
            break;
        }
        // Added up only after the page's import returned, so a page whose import threw contributes
        // nothing to the totals.
        kopa.ierakstiti += iz.ierakstiti;
        kopa.atrasti += iz.atrasti;
        kopa.kludaini += iz.kludaini;
        kopa.jauni << iz.jauni;
        // A page shorter than asked for is the last. With 100 a page, 250 orders come as 100, 100
        // and 50 and the third page ends the loop; exactly 200 orders need a third, empty page to
        // end it.
        if (pasutijumi.size() < kLapa) break;
    }
    // each order is committed before its invoice is made: a mail never goes for an order not kept
    if (chkSendRekins->isChecked())
        for (const WooJaunsPasutijums& p : kopa.jauni)
            SutitRekinu(p);
    // Built before the outcome is known because each of the three endings uses it: it is logged
    // for a broken or a good run and becomes the failure text when only single orders went wrong.
    const QString kopsavilkums =
        TranslateLine(QStringLiteral("TWooCommerce"), QStringLiteral("PasutijumuKopsavilkums"),
                      QStringLiteral("E-veikals : %1 pasūtījumi ierakstīti %2, jau bija %3, ar kļūdu %4"),
                      {QString::number(veikals), QString::number(kopa.ierakstiti),
                       QString::number(kopa.atrasti), QString::number(kopa.kludaini)});
    // an order not written, or a page not read, is no run that went: the status says so
    if (partraukts) {
        // The totals are logged first and the failure is told second, so the reader sees what did
        // arrive even though the run counts as broken off.
        ProcesaZinojums(kopsavilkums);
        Neizdevas(
            TranslateLine(QStringLiteral("TWooCommerce"), QStringLiteral("PasutijumiPartraukti"),
                          QStringLiteral("E-veikals : %1 saņemšana pārtraukta - ne visi pasūtījumi saņemti"),
                          {QString::number(veikals)}));
    } else if (kopa.kludaini > 0) {
        Neizdevas(kopsavilkums);
    } else {
        ProcesaZinojums(kopsavilkums);
    }
}

// Has the order's invoice made as a PDF and mails it to the address of the order. A report error
// does not leave this method; whether the mail goes depends only on the file turning up.
void TWWWWooCommerce::SutitRekinu(const WooJaunsPasutijums& p) {
    // a folder of the order's own: a designer that writes late writes beside its own order's file,
    // never into the next order's
    const QString mape = QDir(m_vide.izvadesMape).filePath(QStringLiteral("WooRekini/%1").arg(p.isPaspav));
    // The folder carries the order's key, so the same file name can be used for each order without
    // two of them meeting.
    QDir().mkpath(mape);
    const QString pdf = QDir(mape).filePath(QStringLiteral("RekinsPasut.pdf"));
    // A PDF left from an earlier attempt has to go first: the wait below only looks for the file,
    // and would otherwise find the old one at once and mail it.
    QFile::remove(pdf);
    try {
        // The condition narrows the report data to this one order by its key.
        const UzlimjuVaicajums v =
            PlauktuZimjuDati(*m_vide.c, m_vide.lietotajs, 7,
                             db::Condition().add(QStringLiteral("O_PASPAV.ISN"), db::Op::Equal,
                                                 {db::Value(qint64(p.isPaspav))}),
                             {QStringLiteral("N_KLPREC.GNOS")}, 1.0);
        QRDesignReport(*m_vide.c, v, nullptr, 1, false, 0, 0, edSablonaFails->text(), pdf, false,
                       [this](const QString& t) { ProcesaZinojums(t); });
    } catch (const core::Error& e) {
        // The message is only logged. No file appears then, so after the wait the method ends in
        // the error record that asks for the invoice to be sent by hand.
        ProcesaZinojums(e.message());
    }
    // The mail's text comes from a file; when that cannot be opened the text stays empty and the
    // invoice is mailed without it.
    QString teksts;
    QFile sablons(SakumaFails(QStringLiteral("RekinsSablons.txt")));
    if (sablons.open(QIODevice::ReadOnly)) teksts = QString::fromUtf8(sablons.readAll());
    // the designer writes the invoice late: the window keeps painting meanwhile, the order is saved by now
    if (ui::waitForFile(pdf, rekinaGaidisana * 1000)) {
        // A mail service given with the session takes precedence; without one the program's common
        // service is used.
        IServisaEpasts& pasts = m_vide.pasts ? *m_vide.pasts : ServisaEpasts();
        pasts.SendEMail(pdf, teksts, p.epasts, QString(),
                        QStringLiteral("Rēķins no ") + m_vide.firma.ISIORGNOS);
        // Leaves here once the mail was handed over, so what follows is reached only when the PDF
        // did not appear within rekinaGaidisana seconds.
        return;
    }
    const auto tl = [](const char* k, const char* lv) {
        return TranslateLine(QStringLiteral("TWooCommerce"), QLatin1String(k), QString::fromUtf8(lv));
    };
    // Names both the expected file and the order number, as no later step of this run comes back
    // to the missing invoice.
    MyErrorHandle(*m_vide.c, m_vide.lietotajs.LietotajaVards, QStringLiteral("ReceivePasutijumiWooCommerce"),
                  tl("ReceivePasutijumiWooCommerceM2", "Rēķina fails") + QLatin1Char(' ') + pdf +
                      QLatin1Char(' ') +
                      tl("ReceivePasutijumiWooCommerceM3",
                         "nav izveidojies, e-mail netiks nosūtīts.\nLūdzu rēķinu par pasūtījumu Nr.") +
                      p.numurs + QLatin1Char(' ') + tl("ReceivePasutijumiWooCommerceM4", "izsūtīt manuāli"));
}

// The key pair as a ready query string for an https address, without a leading question mark,
// which the callers add. Keys are percent-encoded, so a "+" inside one arrives as "%2B" and is not
// read as a space. For a plain http address it is empty and atslegasGalvene supplies the keys
// instead.
QString TWWWWooCommerce::atslegasVaicajums(int veikals) const {
    if (vienkarsaisHttp(veikals)) return {};
    return QStringLiteral("consumer_key=") +
           QString::fromLatin1(
               QUrl::toPercentEncoding((veikals == 2 ? edAPIUserName2 : edAPIUserName)->text())) +
           QStringLiteral("&consumer_secret=") +
           QString::fromLatin1(QUrl::toPercentEncoding((veikals == 2 ? edAPIParole2 : edAPIParole)->text()));
}

// The counterpart of atslegasVaicajums for plain http: key and secret joined by a colon and
// base64-encoded, as HTTP Basic authentication wants them. For any other scheme the list is empty.
QList<QPair<QString, QString>> TWWWWooCommerce::atslegasGalvene(int veikals) const {
    if (!vienkarsaisHttp(veikals)) return {};
    const QString pari = (veikals == 2 ? edAPIUserName2 : edAPIUserName)->text() + QLatin1Char(':') +
                         (veikals == 2 ? edAPIParole2 : edAPIParole)->text();
    return {{QStringLiteral("Authorization"),
             QStringLiteral("Basic ") + QString::fromLatin1(pari.toUtf8().toBase64())}};
}

// Takes the shop's keys out of a text in the forms they are sent in. Each text from the transport
// or the shop should pass through here before it is logged or stored; a new way of sending the
// keys needs its form added to the list.
QString TWWWWooCommerce::bezAtslegam(int veikals, QString t) const {
    // the transport's words and the shop's answers may name the address: the key pair never reaches the log
    const QString atslega = (veikals == 2 ? edAPIUserName2 : edAPIUserName)->text();
    const QString noslepums = (veikals == 2 ? edAPIParole2 : edAPIParole)->text();
    // The query string is listed beside the plain keys because its percent-encoded form can differ
    // from them: a key with a "+" stands in an address as "%2B" and would not be found by the
    // plain text.
    QStringList slepenie{atslegasVaicajums(veikals), noslepums, atslega};
    // The header's value starts with "Basic " (six characters); only the encoded pair behind it is
    // hidden, so it is also found where a text repeats it without that word.
    for (const auto& [vards, vertiba] : atslegasGalvene(veikals))
        slepenie << vertiba.mid(6);
    return core::hideSecrets(t, slepenie);
}

// Sends groups and then goods to one shop. False means only that there was nothing to send;
// SendZovade counts these answers.
bool TWWWWooCommerce::SendZovadeWooCommerce(int veikals) {
    const QString adrese = (veikals == 2 ? edWebAdrese2 : edWebAdrese)->text().trimmed();
    if (!drosaAdrese(veikals, adrese)) {
        Neizdevas(TranslateLine(
            QStringLiteral("TWooCommerce"), QStringLiteral("NedrosaAdresePreces"),
            QStringLiteral(
                "E-veikals : %1 WEB adresei jāsākas ar https:// - preces un grupas netika sūtītas"),
            {QString::number(veikals)}));
        // True, although nothing was sent: the failure has just been told, and false would count
        // this shop among the empty ones.
        return true;
    }
    // Without a value the goods are not checked against the shop's groups; with an empty set no
    // group counts as being in the shop. The two must not be mixed up, as the second holds back
    // the new goods that have a group.
    std::optional<QSet<QString>> grupas;
    int dotasGrupas = 0;
    // The groups go first and only with the full export: SendPrecesWooCommerce reads the goods
    // afterwards, when the ids that the shop gave to new groups are already written.
    if (rdZovadeDati->itemIndex() == 0) grupas = SendKategorijasWooCommerce(veikals, adrese, dotasGrupas);
    // The goods call must stand on the left. With the two conditions swapped, a run that had
    // groups to send would skip the goods, since || stops at the first true side.
    if (SendPrecesWooCommerce(veikals, adrese, grupas) > 0 || dotasGrupas > 0) return true;
    ProcesaZinojums(TranslateLine(QStringLiteral("TWooCommerce"), QStringLiteral("NavPrecuVeikalam"),
                                  QStringLiteral("E-veikals : %1 nav preču un preču grupu, ko sūtīt"),
                                  {QString::number(veikals)}));
    return false;
}

// Sends one shop's goods and returns how many were read, not how many were taken. In the full
// export new goods go one by one, because each answer brings an id to be stored; known goods go
// through the batch address as updates.
int TWWWWooCommerce::SendPrecesWooCommerce(int veikals, const QString& adrese,
                                           const std::optional<QSet<QString>>& veikalaGrupas) {
    const QString tags = QStringLiteral("TWooCommerce::SendZovadeWooCommerce");
    const auto tl = [](const char* k, const char* lv) {
        return TranslateLine(QStringLiteral("TWooCommerce"), QLatin1String(k), QString::fromUtf8(lv));
    };
    // a failure of one goods item or group is stored and logged, never a box per item: one run sends
    // thousands
    const auto kluda = [&](const QString& zina) {
        // Stored in the error table and shown in the process list; the run goes on with the next
        // goods item.
        InsertErrorDB(*m_vide.c, m_vide.lietotajs.LietotajaVards, tags, zina);
        ProcesaZinojums(zina);
    };
    WooPrecuAtlase a;
    a.veikals = veikals;
    a.visiDati = rdZovadeDati->itemIndex() == 0;
    a.nodalas = SarakstaAtslegas(veikals == 2 ? Nodalu2Rinda : Nodalu1Rinda);
    a.piegadataji = SarakstaAtslegas(veikals == 2 ? Piegadataju2Rinda : Piegadataju1Rinda);
    a.papildgrupas = SarakstaAtslegas(veikals == 2 ? PrecuPapildgrupa3_2Rinda : PrecuPapildgrupa3_1Rinda);
    a.tikaiJaunas = chkNewEdit->isChecked();
    // The time is read whether or not the "only changed" box is ticked; a.tikaiJaunas says if it
    // applies. Without a stored mark it is the start of 1900, so a first run covers everything.
    a.iepriekseja = iepriekseja("LastZovade");
    if (a.tikaiJaunas)
        ProcesaZinojums(wt("LogLabotasPec", "Sūta zovade, kas labotas pēc %1",
                           {a.iepriekseja.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"))}));
    // fetched whole before the first request: the references written meanwhile do not move the reading
    const std::vector<WooPrece> preces = WooPreces(*m_vide.c, m_vide.lietotajs, a);
    // Taken once, so a run that passes midnight uses one and the same day for all its goods.
    const QDate sodien = tagad().date();
    const bool variacijas = rdType->itemIndex() == 1;
    const bool utf8 = chkXML_UTF8->isChecked();
    const QString tarvikNr = edTarvikRegNr->text().trimmed();
    // An empty field switches the extra data off even for a firm whose own registration number is
    // empty, which a bare comparison would let through as equal.
    const bool tarvik = !tarvikNr.isEmpty() && m_vide.firma.ISIREGNR.trimmed() == tarvikNr;
    // The port belongs to FTP, while this host goes into https picture links, so it is cut off.
    const QString ftpHosts = HostBezPorta((veikals == 2 ? edFTPVieta2 : edFTPVieta)->text().trimmed());
    const QString ftpMape = (veikals == 2 ? edFTPDir2 : edFTPDir)->text();
    net::HttpClient http;
    http.caFile = caFails;
    http.totalTimeoutSeconds = 180;
    const QString vaicajums = QLatin1Char('?') + atslegasVaicajums(veikals);
    const QString celi = adrese + QStringLiteral("/wp-json/wc/v3/products");
    // Posts one body and then lets the window process its events through suknis, if one is set.
    // Products, variations and batches all pass through here, so they share the keys and the
    // timeout.
    const auto sutit = [&](const QString& cels, const QByteArray& kermenis) {
        const net::HttpResponse r = http.post(cels + vaicajums, kermenis, QStringLiteral("application/json"),
                                              atslegasGalvene(veikals));
        if (suknis) suknis();
        return r;
    };
    const auto id = [](const QByteArray& atbilde) { return WooAtbildesId(atbilde); };
    // Throws core::Error when the reference cannot be written. The callers catch it for each goods
    // item, since by then the shop already has the product.
    const auto saglabat = [&](const WooPrece& p, const QString& atsauce) {
        WooSaglabatAtsauci(*m_vide.c, m_vide.lietotajs, veikals, p.isn, atsauce);
    };
    // kludainas counts all goods that went wrong, nepienemtas only those the shop did not take.
    // Goods of a group missing in the shop are in both kludainas and bezVeikalaGrupas, while goods
    // without a group code are counted in bezGrupasKoda alone.
    int jaunas = 0, labotas = 0, kludainas = 0, bezVeikalaGrupas = 0, nepienemtas = 0, bezGrupasKoda = 0;
    // the pictures of a new goods item: the first missing ends them, a later one is only skipped
    const auto atteli = [&](const WooPrece& p) {
        QStringList r;
        const auto lauki = WooPrecesAtteli(*m_vide.c, p.isn);
        // Up to ten pictures. The field names start without a number, so j = 0 is "BILDE", j = 1
        // is "BILDE2" and j = 9 is "BILDE10".
        for (int j = 0; j < 10; ++j) {
            const QString lauks = j == 0 ? QStringLiteral("BILDE") : QStringLiteral("BILDE%1").arg(j + 1);
            const QString fails = UzliktAttelaFailu(lauks, lauki[size_t(j)], veikals, p.artikuls);
            if (fails.isEmpty()) {
                // Without a first picture the others are not tried; the loop ends and the goods
                // item gets no pictures.
                if (j == 0) break;
                continue;
            }
            r << QStringLiteral("https://") + ftpHosts + ftpMape + fails;
        }
        return r;
    };
    // the shop's answer to a new goods item: counted done only when the shop names the product it made
    const auto atbilde = [&](const net::HttpResponse& r, const QByteArray& kermenis, const WooPrece& p) {
        const QString teksts = bezAtslegam(veikals, QString::fromUtf8(r.body));
        const QString kas = p.artikuls + QLatin1Char(' ') + p.nosaukums;
        // No answer at all: the goods item counts as failed and not taken, and its reference stays
        // as it was.
        if (r.status == 0) {
            kluda(tl("SendZovadeWooCommerceM3",
                     "Kļūda veidojot jaunu/labojot preci WooCommerce. Paziņojums :\n") +
                  bezAtslegam(veikals, r.error));
            ++kludainas;
            ++nepienemtas;
            return;
        }
        if (r.status == 200 || r.status == 201) {
            // Two things are needed: WooPienemts must accept the answer and the answer must hold
            // an id. A success status with, say, a web page as its body gives an empty text and
            // falls into the error branch.
            const QString produkts = WooPienemts(r.status, r.body) ? id(r.body) : QString();
            if (produkts.isEmpty()) {
                kluda(
                    tl("SendZovadeWooCommerceM4", "Kļūda piešķirot jaunai precei ID no WooCommerce. Rinda=") +
                    QString::fromUtf8(kermenis) + QLatin1Char(' ') +
                    TranslateLine(QStringLiteral("TPasutijumi"), QStringLiteral("ImportsNoCSV_M3"),
                                  QStringLiteral("Paziņojums:")) +
                    wt("LogIdNavVesels", "ID nav vesels skaitlis"));
                ++kludainas;
                ++nepienemtas;
                return;
            }
            // The id is stored before the variation is tried, so the link to the product is kept
            // even if the variation then fails.
            try {
                saglabat(p, produkts);
            } catch (const core::Error& e) {
                kluda(
                    tl("SendZovadeWooCommerceM4", "Kļūda piešķirot jaunai precei ID no WooCommerce. Rinda=") +
                    QString::fromUtf8(kermenis) + QLatin1Char(' ') +
                    TranslateLine(QStringLiteral("TPasutijumi"), QStringLiteral("ImportsNoCSV_M3"),
                                  QStringLiteral("Paziņojums:")) +
                    e.message());
                // Counted as an error but not as refused: the shop did take the product, only the
                // reference could not be written here.
                ++kludainas;
                return;
            }
            ++jaunas;
            if (!variacijas) return;
            // The variation hangs under the product just made, so it can be sent only when that
            // product's id is known.
            const net::HttpResponse v = sutit(
                celi + QLatin1Char('/') + produkts + QStringLiteral("/variations"), WooVariacija(p, sodien));
            if (v.status == 0) {
                kluda(tl("SendZovadeWooCommerceM5",
                         "Kļūda veidojot jaunu variāciju precei WooCommerce. Paziņojums :\n") +
                      bezAtslegam(veikals, v.error));
                // Takes back the count given a few steps earlier: a product without its variation
                // is not a finished one. The totals then move from one new to one failed.
                --jaunas;
                ++kludainas;
                ++nepienemtas;
                return;
            }
            if (!WooPienemts(v.status, v.body)) {
                // the product is in the shop without the variation it is sold by; a success status whose
                // answer is not the shop's is told as not taken, never as an error of that status
                ProcesaZinojums(
                    v.status == 200 || v.status == 201
                        ? wt("LogVariacijaNepienemta",
                             "Variācija precei %2 netika pieņemta: veikala atbilde (%1) nav apstiprinājums. "
                             "Paziņojums :%3",
                             {QString::number(v.status), kas,
                              bezAtslegam(veikals, QString::fromUtf8(v.body.left(500)))})
                        : wt("LogVariacijasKluda", "Kļūda %1 variācijai precei %2 Paziņojums :%3",
                             {QString::number(v.status), kas,
                              bezAtslegam(veikals, QString::fromUtf8(v.body.left(500)))}));
                --jaunas;
                ++kludainas;
                ++nepienemtas;
                return;
            }
            try {
                // The reference is written a second time, now with both ids: product 120 with
                // variation 121 becomes "120:121". If this write fails the earlier reference with
                // the product alone remains, and the goods item still counts as new.
                saglabat(p, produkts + QLatin1Char(':') + id(v.body));
            } catch (const core::Error& e) {
                kluda(tl("SendZovadeWooCommerceM5",
                         "Kļūda veidojot jaunu variāciju precei WooCommerce. Paziņojums :\n") +
                      e.message());
            }
            return;
        }
        // Counted as refused in advance for all remaining statuses. Only the branch for an article
        // code the shop already has takes the counts back.
        ++kludainas;
        ++nepienemtas;
        if (r.status == 401 || r.status >= 500) {
            ProcesaZinojums(wt("LogPrecesKluda", "Kļūda %1 precei %2 Paziņojums :%3",
                               {QString::number(r.status), kas, teksts}));
        } else if (const QString esosa = WooResursaId(r.body).isEmpty() ? id(r.body) : WooResursaId(r.body);
                   WooSkuAiznemts(r.body) && !esosa.isEmpty()) {
            // The shop refused because it has the article already, and its answer names the
            // existing product. That id is adopted in place of making a second product.
            ProcesaZinojums(wt("LogJauIesutita", "Prece %1 jau bija iesūtīta, iegūstu zovade kodu", {kas}));
            try {
                // The counts are corrected only after the reference was written. If the write
                // throws, the goods item stays counted as failed.
                saglabat(p, esosa);
                --kludainas;
                --nepienemtas;
                ++jaunas;
            } catch (const core::Error& e) {
                ProcesaZinojums(e.message());
            }
        } else {
            ProcesaZinojums(wt("LogKludasKods", "Precei %1 kļūdas kods %2 Paziņojums:%3",
                               {kas, QString::number(r.status), teksts}));
        }
    };
    // the answer of a batch of changes: each goods item counts done only where the shop's answer names
    // it updated without an error
    const auto pakasAtbilde = [&](const net::HttpResponse& r, const WooPrece& pedeja, int skaits) {
        // A batch can succeed in part. Of 21 goods sent with 19 named as updated, 19 are added to
        // labotas and 2 to both failure counts; a request that failed as a whole is handled by the
        // same sums.
        const int pienemtas = WooPakaPienemtas(r.status, r.body);
        labotas += pienemtas;
        if (pienemtas >= skaits) return;
        kludainas += skaits - pienemtas;
        nepienemtas += skaits - pienemtas;
        // The log names the last goods item of the batch as a landmark, so with a batch of several
        // the refused one may be another.
        const QString kas = pedeja.artikuls + QLatin1Char(' ') + pedeja.nosaukums;
        if (r.status == 0)
            kluda(tl("SendZovadeWooCommerceM3",
                     "Kļūda veidojot jaunu/labojot preci WooCommerce. Paziņojums :\n") +
                  bezAtslegam(veikals, r.error));
        else if (r.status == 200) // its success status, the items not named taken
            ProcesaZinojums(wt(
                "LogPreceNepienemta",
                "Prece %2 netika pieņemta: veikala atbilde (%1) nav apstiprinājums. Paziņojums :%3",
                {QString::number(r.status), kas, bezAtslegam(veikals, QString::fromUtf8(r.body.left(500)))}));
        else
            ProcesaZinojums(wt(
                "LogPrecesKluda", "Kļūda %1 precei %2 Paziņojums :%3",
                {QString::number(r.status), kas, bezAtslegam(veikals, QString::fromUtf8(r.body.left(500)))}));
    };

    const int n = int(preces.size());
    // With full data a batch holds a single item, so a message about it names exactly that item.
    // The shorter price and stock updates are gathered up to 21 at a time.
    const int pakasLielums = a.visiDati ? 1 : 21;
    // The number shown in the status line. It counts each goods item read, the skipped ones too,
    // so it ends at n.
    int k = 1;
    // The header has no step because the inner loop moves i itself, one goods item at a time, and
    // stops either at a full batch or at the end.
    for (int i = 0; i < n;) {
        // a stop falls between two requests: each is sent whole
        gaita().tick();
        QList<QJsonObject> elementi;
        const WooPrece* pedeja = nullptr;
        while (i < n && elementi.size() < pakasLielums) {
            const WooPrece& p = preces[size_t(i++)];
            StatusBar1->setText(wt("StatussPreces", "E-veikals : %1 Zovade %2/%3",
                                   {QString::number(veikals), QString::number(k++), QString::number(n)}));
            if (suknis) suknis();
            // Only the full export creates products; such goods do not enter the batch but are
            // posted on their own, and the loop carries on filling the batch with the next ones.
            if (a.visiDati && p.jauna()) {
                if (!p.kategorija.isEmpty() && !WooTikaiCipari(p.kategorija)) {
                    ProcesaZinojums(wt("LogGrupasIdNavSkaitlis",
                                       "Prece izlaista, grupas WooCommerce ID nav skaitlis : %1",
                                       {p.nosaukums}));
                    ++kludainas;
                    continue;
                }
                // The check applies only when SendKategorijasWooCommerce ran and handed over its
                // set. A group the shop did not confirm in this run keeps its new goods back, so
                // none is created under a group that is not there.
                if (!p.kategorija.isEmpty() && veikalaGrupas && !veikalaGrupas->contains(p.kategorija)) {
                    ProcesaZinojums(
                        wt("LogGrupaNavVeikala",
                           "Prece izlaista, tās preču grupa (WooCommerce ID %1) nav e-veikalā : %2 %3",
                           {p.kategorija, p.artikuls, p.nosaukums}));
                    ++kludainas;
                    ++bezVeikalaGrupas;
                    continue;
                }
                // Stands before the test for a missing group code, so the pictures are uploaded
                // also for goods that are then held back.
                const QStringList bildes = atteli(p);
                if (p.kategorija.isEmpty()) {
                    // held back until its group is in the shop: told on a line of its own, never a box
                    // that holds the run up, and counted among the goods not sent
                    ProcesaZinojums(bezGrupasKodaRinda(p.artikuls, p.nosaukums));
                    ++bezGrupasKoda;
                    continue;
                }
                const QByteArray kermenis = WooJaunaPrece(p, variacijas, bildes, sodien, utf8);
                atbilde(sutit(celi, kermenis), kermenis, p);
                continue;
            }
            // An update is addressed by the product's id, so an id that is not made of digits is
            // left out before it reaches the request. One bad reference costs one goods item and
            // not the whole batch.
            if (!WooTikaiCipari(p.produkts())) {
                ProcesaZinojums(wt("LogIdNavSkaitlis", "Prece izlaista, WooCommerce ID nav skaitlis : %1",
                                   {p.nosaukums}));
                ++kludainas;
                continue;
            }
            elementi << WooAtjaunojums(p, tarvik, sodien);
            // Points into preces, which is not changed during the run, so the pointer stays good
            // after the inner loop.
            pedeja = &p;
        }
        // The last pass can end without a single update, for instance when its goods were all new
        // or skipped. pedeja is then null, so the batch below must not be reached.
        if (elementi.isEmpty()) continue;
        const QByteArray kermenis = WooPaka(elementi);
        pakasAtbilde(sutit(celi + QStringLiteral("/batch"), kermenis), *pedeja, int(elementi.size()));
    }
    // nothing to send: the caller says so in place of a line of noughts
    if (n == 0) return 0;
    // Goods without a group code appear in none of these three numbers; they are told by a closing
    // line of their own.
    ProcesaZinojums(wt("LogPrecesKopa", "E-veikals : %1 preces jaunas %2, labotas %3, ar kļūdu %4",
                       {QString::number(veikals), QString::number(jaunas), QString::number(labotas),
                        QString::number(kludainas)}));
    // what the shop did not take is told as a failure, never as goods sent
    if (nepienemtas > 0)
        Neizdevas(
            TranslateLine(QStringLiteral("TWooCommerce"), QStringLiteral("PrecesNepienemtas"),
                          QStringLiteral("%1. E-veikals: preces netika pieņemtas (%2 no %3)"),
                          {QString::number(veikals), QString::number(nepienemtas), QString::number(n)}));
    // a goods item held back is one not sent: no run mark, so the next run tries it again; both kinds
    // held back are counted in one closing line
    if (bezVeikalaGrupas > 0 && bezGrupasKoda > 0)
        Neizdevas(TranslateLine(
            QStringLiteral("TWooCommerce"), QStringLiteral("PrecesBezGrupam"),
            QStringLiteral("%1. E-veikals: preces netika sūtītas (%2), to preču grupas nav "
                           "e-veikalā, un %3 bez preču grupas koda"),
            {QString::number(veikals), QString::number(bezVeikalaGrupas), QString::number(bezGrupasKoda)}));
    else if (bezVeikalaGrupas > 0)
        Neizdevas(TranslateLine(
            QStringLiteral("TWooCommerce"), QStringLiteral("PrecesBezVeikalaGrupas"),
            QStringLiteral("%1. E-veikals: preces netika sūtītas (%2), to preču grupas nav e-veikalā"),
            {QString::number(veikals), QString::number(bezVeikalaGrupas)}));
    else if (bezGrupasKoda > 0)
        Neizdevas(bezGrupasKodaTeksts(veikals, bezGrupasKoda));
    // The number read, even if the shop refused them all: the caller only wants to know whether
    // there was something to send, and the refusals are already told.
    return n;
}

// Sends one shop's goods groups and returns the ids of those the shop has confirmed, against which
// new goods are then checked. dotas reports how many groups there were to send, so the caller can
// tell an empty selection from one that was refused.
QSet<QString> TWWWWooCommerce::SendKategorijasWooCommerce(int veikals, const QString& adrese, int& dotas) {
    const QString tags = QStringLiteral("TWooCommerce::SendZovadeWooCommerce");
    // a failure of one goods item or group is stored and logged, never a box per item: one run sends
    // thousands
    const auto kluda = [&](const QString& zina) {
        InsertErrorDB(*m_vide.c, m_vide.lietotajs.LietotajaVards, tags, zina);
        ProcesaZinojums(zina);
    };
    const auto idKluda = [&](const QString& id, const QString& teksts) {
        kluda(TranslateLine(QStringLiteral("TWooCommerce"), QStringLiteral("SendZovadeWooCommerceM2"),
                            QStringLiteral("Kļūda piešķirot jaunai preču grupa ID no WooCommerce. Rinda=")) +
              id +
              TranslateLine(QStringLiteral("TPasutijumi"), QStringLiteral("ImportsNoCSV_M3"),
                            QStringLiteral("Paziņojums:")) +
              QLatin1Char('\n') + teksts);
    };
    QSet<QString> veikala;
    // The id joins the returned set only after it was written to the database. When the write
    // fails, the group stays out of the set and the method answers false so that the caller counts
    // an error.
    const auto saglabat = [&](const WooGrupa& g, const QString& id) {
        try {
            WooSaglabatKategoriju(*m_vide.c, m_vide.lietotajs, veikals, g.isn, id);
            veikala.insert(id.trimmed());
            return true;
        } catch (const core::Error& e) {
            idKluda(id, e.message());
            return false;
        }
    };
    // fetched whole before the first request: the ids written meanwhile do not move the reading
    const std::vector<WooGrupa> grupas = WooGrupas(*m_vide.c, m_vide.lietotajs, veikals);
    // Set before the early return, so the caller gets 0 for an empty selection and not the value
    // of an earlier shop.
    dotas = int(grupas.size());
    if (grupas.empty()) return {};
    net::HttpClient http;
    http.caFile = caFails;
    http.totalTimeoutSeconds = 180;
    const QString vaicajums =
        QLatin1Char('?') + atslegasVaicajums(veikals) + QStringLiteral("&lang=lv&name=Kategorija");
    int jaunas = 0, labotas = 0, kludainas = 0, nepienemtas = 0;
    int k = 1;
    for (const WooGrupa& g : grupas) {
        // a stop falls between two requests: each is sent whole
        gaita().tick();
        StatusBar1->setText(
            wt("StatussGrupas", "E-veikals : %1 Preču grupas %2/%3",
               {QString::number(veikals), QString::number(k++), QString::number(grupas.size())}));
        if (suknis) suknis();
        // A stored id that is not a number cannot form an address. The group is skipped as an
        // error, but not as refused, because the shop was not asked.
        if (!g.derigs()) {
            ProcesaZinojums(wt("LogGrupaIdNavSkaitlis",
                               "Preču grupa izlaista, WooCommerce ID nav skaitlis : %1", {g.nosaukums}));
            ++kludainas;
            continue;
        }
        // The group itself gives its address part and its body, so new and known groups share this
        // one request.
        const net::HttpResponse r =
            http.post(adrese + QStringLiteral("/wp-json/wc/v3/") + g.cels() + vaicajums, g.kermenis(),
                      QStringLiteral("application/json"), atslegasGalvene(veikals));
        if (r.status == 0) {
            kluda(TranslateLine(QStringLiteral("TWooCommerce"), QStringLiteral("SendZovadeWooCommerceM1"),
                                QStringLiteral(
                                    "Kļūda veidojot jaunu/labojot preču grupu WooCommerce. Paziņojums :\n")) +
                  bezAtslegam(veikals, r.error));
            ++kludainas;
            ++nepienemtas;
            continue;
        }
        // For a new group a success status alone is not enough: the answer has to carry the id,
        // because without it the group could not be found again from here.
        if (g.jauna() && (r.status == 200 || r.status == 201)) {
            const QString id = WooPienemts(r.status, r.body) ? WooAtbildesId(r.body) : QString();
            if (id.isEmpty()) {
                idKluda(WooAtbildesIdTeksts(r.body), wt("LogIdNavVesels", "ID nav vesels skaitlis"));
                ++kludainas;
                ++nepienemtas;
            } else if (saglabat(g, id)) {
                ++jaunas;
            } else {
                // The shop has the group but its id was not stored, so it counts as an error and
                // not as refused.
                ++kludainas;
            }
            continue;
        }
        if (!g.jauna() && WooPienemts(r.status, r.body)) {
            ++labotas;
            // A known group that the shop updated is proof that it exists there, so its code is
            // added for the check of the goods.
            veikala.insert(g.kods);
            continue;
        }
        // The shop already has such a group and names it in its refusal. The id is adopted and the
        // group counts as new, as though it had just been made.
        if (g.jauna() && r.status > 201 && !WooResursaId(r.body).isEmpty()) {
            ProcesaZinojums(wt("LogGrupaJauIesutita", "Preču grupa %1 jau bija iesūtīta, iegūstu grupas kodu",
                               {g.nosaukums}));
            if (saglabat(g, WooResursaId(r.body)))
                ++jaunas;
            else
                ++kludainas;
            continue;
        }
        // a success status whose answer is not the shop's: not taken, never an error of that status
        ProcesaZinojums(r.status == 200 || r.status == 201
                            ? wt("LogGrupaNepienemta",
                                 "Preču grupa %2 netika pieņemta: veikala atbilde (%1) nav apstiprinājums. "
                                 "Paziņojums :%3",
                                 {QString::number(r.status), g.nosaukums,
                                  bezAtslegam(veikals, QString::fromUtf8(r.body.left(1000)))})
                            : wt("LogGrupasKluda", "Kļūda %1 preču grupai %2 Paziņojums :%3",
                                 {QString::number(r.status), g.nosaukums,
                                  bezAtslegam(veikals, QString::fromUtf8(r.body.left(1000)))}));
        // Reached by whatever fitted none of the cases above. The group is not in the returned
        // set, so new goods that belong to it are held back by SendPrecesWooCommerce.
        ++kludainas;
        ++nepienemtas;
    }
    ProcesaZinojums(wt("LogGrupasKopa", "E-veikals : %1 preču grupas jaunas %2, labotas %3, ar kļūdu %4",
                       {QString::number(veikals), QString::number(jaunas), QString::number(labotas),
                        QString::number(kludainas)}));
    if (nepienemtas > 0)
        Neizdevas(TranslateLine(
            QStringLiteral("TWooCommerce"), QStringLiteral("GrupasNepienemtas"),
            QStringLiteral("%1. E-veikals: preču grupas netika pieņemtas (%2 no %3)"),
            {QString::number(veikals), QString::number(nepienemtas), QString::number(grupas.size())}));
    return veikala;
}

// Returns 0 when the shop's connection stands and -1 when it could not be made. An open connection
// to the same shop is used again, so a run with many pictures logs in once and not for each file.
int TWWWWooCommerce::ConnectToFTP(int veikals) {
    if (m_ftp.pieslegts(veikals)) return 0;
    ProcesaZinojums(wt("LogFtp", "Mēģinu pieslēgties pie FTP..."));
    VeikalaFtpIestatijumi i;
    i.adrese = (veikals == 2 ? edFTPVieta2 : edFTPVieta)->text().trimmed();
    i.lietotajs = (veikals == 2 ? edFTPUserName2 : edFTPUserName)->text();
    i.parole = (veikals == 2 ? edFTPParole2 : edFTPParole)->text();
    // Each shop has its own permission for FTP without TLS; the permission of one does not carry
    // over to the other.
    i.atlautVienkarsu = (veikals == 2 ? chkAtlautFTP2 : chkAtlautFTP)->isChecked();
    i.caFails = ftpCaFails;
    // An empty text is the sign of success; anything else is the reason, which is appended to the
    // translated message, stored and logged.
    const QString kluda = m_ftp.pieslegties(veikals, i);
    if (kluda.isEmpty()) return 0;
    const QString t = TranslateLine(QStringLiteral("TWooCommerce"), QStringLiteral("ConnectToFTP_M1"),
                                    QStringLiteral("Pievienoties pie FTP neizdevās !!!")) +
                      kluda;
    MyErrorHandle(*m_vide.c, m_vide.lietotajs.LietotajaVards, QStringLiteral("TWooCommerce::ConnectToFTP"),
                  t);
    ProcesaZinojums(t);
    return -1;
}

// Writes a picture to the output folder, uploads it and returns its file name for use in a link.
// An empty result means that there is no picture to link to: none was given, it has no bytes, or
// the FTP connection could not be made.
QString TWWWWooCommerce::UzliktAttelaFailu(const QString& prefikss, const std::optional<QByteArray>& attels,
                                           int veikals, const QString& vards) {
    if (!attels) return {};
    const QString mape = (veikals == 2 ? edFTPDir2 : edFTPDir)->text();
    // A PNG file has the letters "PNG" in its second to fourth byte. Whatever lacks them gets the
    // ending .JPG, without a further look at the content.
    const QString paplasinajums =
        attels->mid(1, 3) == "PNG" ? QStringLiteral(".PNG") : QStringLiteral(".JPG");
    // A slash in the article would be taken for a folder, so it becomes a dash: prefix "BILDE2"
    // with article "A/12" and a PNG gives "BILDE2_A-12.PNG". Without a prefix the underscore is
    // left out as well.
    const QString fails = (prefikss.isEmpty() ? QString() : prefikss + QLatin1Char('_')) +
                          QString(vards).replace(QLatin1Char('/'), QLatin1Char('-')) + paplasinajums;
    if (attels->isEmpty()) return {};
    const QString lokali = QDir(m_vide.izvadesMape).filePath(fails);
    QFile::remove(lokali);
    {
        // The file lives in a block of its own so that it is closed, and its bytes written out,
        // before the upload opens it by name.
        QFile f(lokali);
        // A write that took fewer bytes than the picture has counts as a failure too, so a full
        // disk does not lead to half a picture being uploaded.
        if (!f.open(QIODevice::WriteOnly) || f.write(*attels) != attels->size())
            throw core::Error(
                wt("LogAttelsNevar", "Nevar ierakstīt attēla failu %1: %2", {lokali, f.errorString()}));
    }
    if (!QFile::exists(lokali)) return {};
    if (ConnectToFTP(veikals) < 0) return {};
    // libcurl's own words go to the error log, the clerk's to the process list
    const auto augsupieladet = [&] {
        FtpAugsupielade a = m_ftp.augsupieladet(lokali, mape, fails);
        if (!a.ok())
            InsertErrorDB(*m_vide.c, m_vide.lietotajs.LietotajaVards,
                          QStringLiteral("TWooCommerce::UzliktAttelaFailu"), a.detala);
        return a;
    };
    // The first attempt uses the connection as it stands, which may have been idle since an
    // earlier picture.
    FtpAugsupielade a = augsupieladet();
    if (a.ok()) return fails;
    // a connection the server dropped or refused, or one that waited too long, is made again once
    if (a.savienojums) {
        // The old connection must be dropped first: ConnectToFTP returns at once while the shop
        // still counts as connected, and the second attempt would run over the broken line.
        m_ftp.atvienot();
        if (ConnectToFTP(veikals) < 0) return {};
        // One repeat and no more. If it fails too, the message marked (2) is logged and the run
        // goes on.
        a = augsupieladet();
        if (!a.ok())
            ProcesaZinojums(wt("LogAttels2", "Nevarēju uzlikt attēla failu uz FTP (2) %1 No faila %2 uz %3",
                               {a.kluda, lokali, mape + fails}));
        return fails;
    }
    // A failure that has nothing to do with the connection is not repeated, as the same file would
    // meet the same answer; its message is marked (1).
    ProcesaZinojums(wt("LogAttels1", "Nevarēju uzlikt attēla failu uz FTP (1) %1 No faila %2 uz %3",
                       {a.kluda, lokali, mape + fails}));
    return fails;
}

QString TWWWWooCommerce::HostBezPorta(const QString& adrese) {
    return FtpHostsBezPorta(adrese);
}

// Sends tyres and rims, each as a product post of its own, with the picture published by the
// firm's server and a margin class for the second shop. It returns false only when the selection
// is empty, as SendZovade expects.
bool TWWWWooCommerce::SendZovadeTarvik(int veikals) {
    const QString adrese = (veikals == 2 ? edWebAdrese2 : edWebAdrese)->text().trimmed();
    if (!drosaAdrese(veikals, adrese)) {
        Neizdevas(TranslateLine(
            QStringLiteral("TWooCommerce"), QStringLiteral("NedrosaAdresePreces"),
            QStringLiteral(
                "E-veikals : %1 WEB adresei jāsākas ar https:// - preces un grupas netika sūtītas"),
            {QString::number(veikals)}));
        return true;
    }
    const QString tags = QStringLiteral("TWooCommerce::SendZovadeWooCommerce");
    // a failure of one goods item or group is stored and logged, never a box per item: one run sends
    // thousands
    const auto kluda = [&](const QString& zina) {
        InsertErrorDB(*m_vide.c, m_vide.lietotajs.LietotajaVards, tags, zina);
        ProcesaZinojums(zina);
    };
    // the markup limits of the second shop: whole numbers, else the design values
    int zema = 30, augsta = 70;
    if (veikals == 2) {
        bool ok = false;
        const int z = edUzcenLow->text().trimmed().toInt(&ok);
        if (ok) {
            zema = z;
            const int a = edUzcenHigh->text().trimmed().toInt(&ok);
            if (ok) augsta = a;
        }
    }
    // The class is worked out only for the second shop, and a limit of 0 or below switches it off.
    const bool klases = veikals == 2 && zema > 0 && augsta > 0;
    const std::vector<WooTarvikPrece> preces =
        WooTarvikPreces(*m_vide.c, m_vide.lietotajs, veikals,
                        (veikals == 2 ? cmbWeb2PardCenasNr : cmbWeb1PardCenasNr)->currentText().toInt(),
                        SarakstaAtslegas(veikals == 2 ? Piegadataju2Rinda : Piegadataju1Rinda),
                        SarakstaAtslegas(veikals == 2 ? PrecuPapildgrupa3_2Rinda : PrecuPapildgrupa3_1Rinda));
    // Told on a line of its own here and counted by SendZovade, which gives the closing message if
    // no other shop had anything either.
    if (preces.empty()) {
        ProcesaZinojums(TranslateLine(QStringLiteral("TWooCommerce"), QStringLiteral("NavRiepuVeikalam"),
                                      QStringLiteral("E-veikals : %1 nav riepu un disku, ko sūtīt"),
                                      {QString::number(veikals)}));
        return false;
    }
    const QDate sodien = tagad().date();
    // Each shop has its own picture folder, and the link sent to the shop is built from the same
    // name.
    const QString attelaMape =
        veikals == 2 ? QStringLiteral("for-woo-images-outlet/") : QStringLiteral("for-woo-images/");
    QString serveris = edAtteluServeris->text().trimmed();
    // The link adds its own slash in front of "ftp", so all closing slashes of the setting are
    // removed; a server text that ends in two loses both.
    while (serveris.endsWith(QLatin1Char('/')))
        serveris.chop(1);
    net::HttpClient http;
    http.caFile = caFails;
    http.totalTimeoutSeconds = 180;
    const QString cels = adrese + QStringLiteral("/wp-json/wc/v3/products?") + atslegasVaicajums(veikals);
    int jaunas = 0, kludainas = 0, nepienemtas = 0, bezGrupasKoda = 0, k = 1;
    const int n = int(preces.size());
    for (const WooTarvikPrece& p : preces) {
        // a stop falls between two requests: each is sent whole
        gaita().tick();
        StatusBar1->setText(wt("StatussTarvik", "E-veikals : %1 Zovade Tarvik %2/%3",
                               {QString::number(veikals), QString::number(k++), QString::number(n)}));
        if (suknis) suknis();
        // Goods without a group code are logged and counted at once but leave the loop only after
        // their picture was uploaded.
        const bool sutit = !p.kategorija.isEmpty();
        if (!sutit) {
            ProcesaZinojums(bezGrupasKodaRinda(p.artikuls, p.nosaukums));
            ++bezGrupasKoda;
        }
        // the picture goes to the server also for goods held back
        const QString fails = UzliktAttelaFailu(QString(), p.bilde, veikals, p.artikuls);
        if (!sutit) continue;
        if (!WooTikaiCipari(p.kategorija)) {
            ProcesaZinojums(wt("LogGrupasIdNavSkaitlis",
                               "Prece izlaista, grupas WooCommerce ID nav skaitlis : %1", {p.nosaukums}));
            ++kludainas;
            continue;
        }
        // The class depends on the difference between p.cena and the price ZovadeCenaArPVN gives
        // for today. When classes are off that price is not looked up, which saves the database
        // work for the first shop.
        const QString klase =
            klases ? WooMarzasKlase(p.cena - ZovadeCenaArPVN(*m_vide.c, p.isn, 0, 1, sodien), zema, augsta)
                   : QString();
        // Without a file name the link is passed as an empty text, not as the bare folder address.
        const QByteArray kermenis = WooTarvikKermenis(
            p, veikals, fails.isEmpty() ? QString() : serveris + QStringLiteral("/ftp/") + attelaMape + fails,
            sodien, klase);
        const net::HttpResponse r =
            http.post(cels, kermenis, QStringLiteral("application/json"), atslegasGalvene(veikals));
        if (suknis) suknis();
        const QString teksts = bezAtslegam(veikals, QString::fromUtf8(r.body.left(1000)));
        if (r.status == 0) {
            kluda(TranslateLine(
                      QStringLiteral("TWooCommerce"), QStringLiteral("SendZovadeWooCommerceM3"),
                      QStringLiteral("Kļūda veidojot jaunu/labojot preci WooCommerce. Paziņojums :\n")) +
                  bezAtslegam(veikals, r.error));
            ++kludainas;
            ++nepienemtas;
        } else if (r.status == 200 || r.status == 201) {
            // As for ordinary goods, a success status counts only with an answer WooPienemts
            // accepts and an id in it; otherwise nothing is stored and the item counts as not
            // taken.
            const QString id = WooPienemts(r.status, r.body) ? WooAtbildesId(r.body) : QString();
            if (id.isEmpty()) {
                kluda(
                    TranslateLine(QStringLiteral("TWooCommerce"), QStringLiteral("SendZovadeWooCommerceM4"),
                                  QStringLiteral("Kļūda piešķirot jaunai precei ID no WooCommerce. Rinda=")) +
                    WooAtbildesIdTeksts(r.body) + QLatin1Char(' ') +
                    TranslateLine(QStringLiteral("TPasutijumi"), QStringLiteral("ImportsNoCSV_M3"),
                                  QStringLiteral("Paziņojums:")) +
                    wt("LogIdNavVesels", "ID nav vesels skaitlis"));
                ++kludainas;
                ++nepienemtas;
                continue;
            }
            WooSaglabatAtsauci(*m_vide.c, m_vide.lietotajs, veikals, p.isn, id);
            ++jaunas;
        } else if (r.status == 400 || r.status == 401) {
            ProcesaZinojums(wt("LogPrecesKluda", "Kļūda %1 precei %2 Paziņojums :%3",
                               {QString::number(r.status), p.nosaukums, teksts}));
            ++kludainas;
            ++nepienemtas;
        } else if (const QString esosa = WooResursaId(r.body); r.status > 201 && !esosa.isEmpty()) {
            ProcesaZinojums(
                wt("LogJauIesutita", "Prece %1 jau bija iesūtīta, iegūstu zovade kodu", {p.nosaukums}));
            WooSaglabatAtsauci(*m_vide.c, m_vide.lietotajs, veikals, p.isn, esosa);
            ++jaunas;
        } else {
            ProcesaZinojums(wt("LogKludasKods", "Precei %1 kļūdas kods %2 Paziņojums:%3",
                               {p.nosaukums, QString::number(r.status), teksts}));
            ++kludainas;
            ++nepienemtas;
        }
    }
    // Goods without a group code are in neither number; if there were some, a separate failure
    // line below gives their count.
    ProcesaZinojums(wt("LogTarvikKopa", "E-veikals : %1 riepas un diski jauni %2, ar kļūdu %3",
                       {QString::number(veikals), QString::number(jaunas), QString::number(kludainas)}));
    if (nepienemtas > 0)
        Neizdevas(
            TranslateLine(QStringLiteral("TWooCommerce"), QStringLiteral("RiepasNepienemtas"),
                          QStringLiteral("%1. E-veikals: riepas un diski netika pieņemti (%2 no %3)"),
                          {QString::number(veikals), QString::number(nepienemtas), QString::number(n)}));
    if (bezGrupasKoda > 0) Neizdevas(bezGrupasKodaTeksts(veikals, bezGrupasKoda));
    // True even if all goods were refused or held back: the selection was not empty, and the
    // failures have been told.
    return true;
}

// The caption ends in a line break, which trimmed() cuts off so that caption, article and name
// stand on one line of the log.
QString TWWWWooCommerce::bezGrupasKodaRinda(const QString& artikuls, const QString& nosaukums) {
    // the text the run once showed in a box for all of them, here one goods item a line
    return TranslateLine(QStringLiteral("WWWWooCommerce"), QStringLiteral("SendZovadeWooCommerce1"),
                         QStringLiteral("Zovade bez grupas koda :\n"))
               .trimmed() +
           QLatin1Char(' ') + artikuls + QLatin1Char(' ') + nosaukums;
}

// Shared by both goods exports, so the count of goods held back for want of a group code reads the
// same in either.
QString TWWWWooCommerce::bezGrupasKodaTeksts(int veikals, int skaits) {
    return TranslateLine(
        QStringLiteral("TWooCommerce"), QStringLiteral("PrecesBezGrupasKoda"),
        QStringLiteral("%1. E-veikals: preces netika sūtītas (%2), tām nav preču grupas koda"),
        {QString::number(veikals), QString::number(skaits)});
}

// Decides whether a run may start at all, since the keys go out with each request. An address
// without a scheme or without a host fails, so a bare host name is refused; https passes, and http
// passes only with the box of that same shop ticked.
bool TWWWWooCommerce::drosaAdrese(int veikals, const QString& adrese) const {
    // the key pair travels with every request: over plain http only where this workstation allows it
    const QUrl u(adrese);
    const QString sh = u.scheme().toLower();
    return u.isValid() && !u.host().isEmpty() &&
           (sh == QLatin1String("https") ||
            (sh == QLatin1String("http") && (veikals == 2 ? chkAtlautHTTP2 : chkAtlautHTTP)->isChecked()));
}

// Chooses how the keys travel, header or query, and reads the address field itself. It does not
// judge whether plain http is permitted: that is the task of drosaAdrese, which the senders and
// the order import ask first.
bool TWWWWooCommerce::vienkarsaisHttp(int veikals) const {
    return QUrl((veikals == 2 ? edWebAdrese2 : edWebAdrese)->text().trimmed()).scheme().toLower() ==
           QLatin1String("http");
}

// When the job named by this mark last ran, for the "only changed" choice. A missing, invalid or
// unreadable value gives a day around 1900, so the next export then takes in everything and
// nothing changed is overlooked.
QDateTime TWWWWooCommerce::iepriekseja(const char* zime) const {
    reg::RegKey r;
    // Without the registry key there is no mark either; the day returned here differs from the one
    // at the end but has the same effect.
    if (!r.openKey(registraCels(), false)) return QDateTime(QDate(1899, 12, 30), QTime(0, 0));
    try {
        if (r.valueExists(QLatin1String(zime))) {
            const QDateTime t = r.readDateTime(QLatin1String(zime));
            if (t.isValid()) return t;
        }
    } catch (const reg::Error&) {
        // unreadable: as though never sent
    }
    return QDateTime(QDate(1900, 1, 1), QTime(0, 0));
}

// Sends stock and prices to one shop, one PUT for each product or variation. A failed one is
// logged and counted and the loop goes on; the failure as a whole is told after the last.
void TWWWWooCommerce::SendAtlikumiWooCommerce(int veikals) {
    const QString adrese = (veikals == 2 ? edWebAdrese2 : edWebAdrese)->text().trimmed();
    if (!drosaAdrese(veikals, adrese)) {
        Neizdevas(TranslateLine(
            QStringLiteral("TWooCommerce"), QStringLiteral("NedrosaAdreseAtlikumi"),
            QStringLiteral("E-veikals : %1 WEB adresei jāsākas ar https:// - atlikumi netika sūtīti"),
            {QString::number(veikals)}));
        return;
    }
    // Suppliers and goods groups are not part of this selection: only the shop's departments and
    // the time of the last run narrow it.
    WooAtlikumuAtlase a;
    a.veikals = veikals;
    a.cenasNr = (veikals == 2 ? cmbWeb2PardCenasNr : cmbWeb1PardCenasNr)->currentText().toInt();
    a.nodalas = SarakstaAtslegas(veikals == 2 ? Nodalu2Rinda : Nodalu1Rinda);
    a.tikaiJaunas = chkNewEdit->isChecked();
    a.iepriekseja = iepriekseja("LastAtlikumi");
    a.sodien = tagad().date();
    // Handed to the reading of the goods, so the status line moves and the window keeps processing
    // events while the stock is being worked out, before the first request goes out.
    const auto statuss = [this, veikals](int i, int kopa) {
        StatusBar1->setText(wt("StatussAtlikumi", "E-veikals : %1 Preču atlikumi %2/%3",
                               {QString::number(veikals), QString::number(i), QString::number(kopa)}));
        if (suknis) suknis();
    };
    // The list is complete before the first request, each entry with its address part and its body
    // ready.
    const std::vector<WooAtlikumuPrece> preces = WooAtlikumuPreces(*m_vide.c, m_vide.lietotajs, a, statuss);
    net::HttpClient http;
    http.caFile = caFails;
    http.totalTimeoutSeconds = 180;
    const QString vaicajums = QLatin1Char('?') + atslegasVaicajums(veikals);
    int nosutitas = 0, nepienemtas = 0;
    for (const WooAtlikumuPrece& p : preces) {
        // a stop falls between two requests: each is sent whole
        gaita().tick();
        if (suknis) suknis();
        if (!p.derigs) {
            ProcesaZinojums(
                wt("LogIdNavSkaitlis", "Prece izlaista, WooCommerce ID nav skaitlis : %1", {p.nosaukums}));
            continue;
        }
        const net::HttpResponse r = http.put(adrese + p.cels() + vaicajums, p.kermenis,
                                             QStringLiteral("application/json"), atslegasGalvene(veikals));
        // No answer came. The short message goes to the process list, the transport's detail only
        // to the error table, and both without the keys.
        if (r.status == 0) {
            const QString zina =
                TranslateLine(QStringLiteral("TWooCommerce"), QStringLiteral("SendAtlikumiWooCommerceM1"),
                              QStringLiteral("Kļūda atlikumu sūtīšanā uz WooCommerce(2). Paziņojums :\n")) +
                bezAtslegam(veikals, r.error);
            InsertErrorDB(*m_vide.c, m_vide.lietotajs.LietotajaVards,
                          QStringLiteral("TWooCommerce::SendAtlikumiWooCommerce"),
                          zina + QLatin1Char('\n') + bezAtslegam(veikals, r.detail));
            ProcesaZinojums(zina);
            ++nepienemtas;
            continue;
        }
        // The status and the content must both agree. A success page from some server in between
        // has status 200 but is no confirmation, and it falls through to the refusals.
        if (r.status == 200 && WooPienemts(r.status, r.body)) {
            ++nosutitas;
            continue;
        }
        ++nepienemtas;
        if (r.status == 200) {
            // its success status with no answer of the shop's: not taken, and no error status either
            ProcesaZinojums(wt("LogAtlikumsNepienemts",
                               "Atlikums netika pieņemts: veikala atbilde (%1) nav apstiprinājums",
                               {QString::number(r.status)}));
            ProcesaZinojums(
                p.variacija.isEmpty()
                    ? wt("LogAtlikumaPrece", "    %1 WooCommerce zovade ID=%2", {p.nosaukums, p.produkts})
                    : wt("LogAtlikumaVariacija", "    %1 WooCommerce zovade ID=%2 Variācija=%3",
                         {p.nosaukums, p.produkts, p.variacija}));
        } else if (p.variacija.isEmpty()) {
            ProcesaZinojums(wt("LogAtlikumsBezVariacijas", "Kļūda iesūtot atlikumu precei bez variācijas "));
            ProcesaZinojums(
                wt("LogAtlikumaPrece", "    %1 WooCommerce zovade ID=%2", {p.nosaukums, p.produkts}));
        } else {
            ProcesaZinojums(wt("LogAtlikumsArVariaciju", "Kļūda iesūtot atlikumu precei ar variāciju"));
            ProcesaZinojums(wt("LogAtlikumaVariacija", "    %1 WooCommerce zovade ID=%2 Variācija=%3",
                               {p.nosaukums, p.produkts, p.variacija}));
        }
        // Closes the log entry for all refusals alike: the lines above name the goods, this one
        // gives the status and the start of the shop's answer.
        ProcesaZinojums(QStringLiteral("    ") + QString::number(r.status) + QLatin1Char(' ') +
                        bezAtslegam(veikals, QString::fromUtf8(r.body.left(1000))));
    }
    ProcesaZinojums(
        wt("LogAtlikumiKopa", "E-veikals : %1 atlikumi pieņemti %2 precēm no %3",
           {QString::number(veikals), QString::number(nosutitas), QString::number(preces.size())}));
    if (nepienemtas > 0)
        Neizdevas(TranslateLine(
            QStringLiteral("TWooCommerce"), QStringLiteral("AtlikumiNepienemti"),
            QStringLiteral("%1. E-veikals: atlikumi netika pieņemti (%2 no %3)"),
            {QString::number(veikals), QString::number(nepienemtas), QString::number(preces.size())}));
}

// Opens a new connection to the shop's own database from the fields on screen and leaves its
// ownership with the caller. It throws core::Error for a bad port; ConnectToFD is the variant that
// reports failures instead of throwing.
std::unique_ptr<db::MySqlConnection> TWWWWooCommerce::atvertVeikalaDb(int veikals) const {
    const OcAdrese a = SadalitOcAdresi((veikals == 1 ? edMySQL_IP : edMySQL_IP2)->text().trimmed());
    db::MySqlParams p;
    p.host = a.serveris;
    // Without a port in the address the default of the connection parameters stays in force.
    if (!a.ports.isEmpty()) {
        bool ok = false;
        p.port = a.ports.trimmed().toInt(&ok);
        // The port must be a whole number from 1 to 65535: "3306" passes, while "0", "70000" and
        // "3306x" are refused before a connection is tried.
        if (!ok || p.port <= 0 || p.port > 65535)
            throw core::Error(wt("LogMySqlPorts", "Nederīgs MySQL ports: %1", {a.ports}));
    }
    p.database = (veikals == 1 ? edMySQL_DB : edMySQL_DB2)->text().trimmed();
    p.user = (veikals == 1 ? edMySQLUserName : edMySQLUserName2)->text();
    p.password = (veikals == 1 ? edMySQLParole : edMySQLParole2)->text();
    p.caFile = mysqlCaFails;
    // Only the first shop can be given permission for an unencrypted connection; for the second
    // the value is false whatever the box says.
    p.allowPlain = veikals == 1 && chkMySQLBezTLS->isChecked();
    return db::MySqlConnection::open(p);
}

// Tests whether the shop's database can be reached: 1 for yes, -1 for no, with the reason stored
// and logged.
int TWWWWooCommerce::ConnectToFD(int veikals) {
    try {
        // The returned connection is not kept, so it closes at the end of this statement. Code
        // that needs one has to open its own, as SendAtlikumiFD does after the test.
        atvertVeikalaDb(veikals);
        return 1;
    } catch (const std::exception& e) {
        // The program's own errors carry their text as a QString, which keeps the Latvian letters;
        // other exceptions offer only what() in the local encoding.
        const auto* k = dynamic_cast<const core::Error*>(&e);
        const QString t =
            TranslateLine(QStringLiteral("TWooCommerce"), QStringLiteral("ConnectToFTP_M2"),
                          QStringLiteral("Pieslēgties pie WooCommerce datu bāzes neizdevās !!!")) +
            QLatin1Char(' ') + (k ? k->message() : QString::fromLocal8Bit(e.what()));
        MyErrorHandle(*m_vide.c, m_vide.lietotajs.LietotajaVards,
                      QStringLiteral("TWWWWooCommerce::ConnectToFD"), t);
        ProcesaZinojums(t);
        return -1;
    }
}

// Writes the first shop's stock directly into its tables instead of sending a request for each
// product. The steps go from right, prefix and connection to the reading and only then to the
// writing, so a missing condition ends the run before anything in the shop is touched.
void TWWWWooCommerce::SendAtlikumiFD() {
    // the stock goes straight into the shop's own tables: the shop exchange's run
    PrasitTiesibas(m_vide.lietotajs, RakstitajaVeids::WooCommerce, Darbiba::Labot);
    const QString prefikss = edMySQL_Prefix->text().trimmed();
    // A prefix that DerigsOcPrefikss refuses ends the job here, before the shop's database is
    // contacted.
    if (!DerigsOcPrefikss(prefikss))
        throw core::Error(
            QStringLiteral("MySQL datu bāzes prefiksā drīkst būt tikai latīņu burti, cipari un pasvītra: ") +
            prefikss);
    // nothing is read or written when the shop's database cannot be reached (told by the check)
    if (ConnectToFD(1) < 0) return;
    // A second connection after the test, this one kept open until the method ends.
    const std::unique_ptr<db::MySqlConnection> m = atvertVeikalaDb(1);
    // Reads the program's own database only, limited to the first shop's departments. The goods
    // left out come back as a separate list.
    const WooAtriDati d = WooAtriAtlikumi(*m_vide.c, SarakstaAtslegas(Nodalu1Rinda));
    // Each skipped goods item is shown in a message before the writing starts; the rest are
    // written all the same.
    for (const QString& p : d.izlaistas)
        ui::msg().show(QStringLiteral("Precei ") + p +
                       QStringLiteral(" nav korekts 6 vai 7 artikuls! Preci izlaižam"));
    ProcesaZinojums(wt("LogIevietoju", "Ievietoju atlikumus tabulās ..."));
    WooAtraRakstisana r;
    r.prefikss = prefikss;
    r.paka = atraPaka;
    // One moment for the whole write, taken before it starts.
    r.laiks = tagad();
    r.statuss = [this](const QString& t) {
        StatusBar1->setText(t);
        if (suknis) suknis();
    };
    // The connection, the rows and the options go in together; what comes back are the counts of
    // inserted and deleted rows for the summary.
    const WooAtraIznakums iz = WooIerakstitAtrosAtlikumus(*m, d, r);
    ProcesaZinojums(wt("LogIevietoti", "Atlikumi tabulās ievietoti"));
    ProcesaZinojums(
        wt("LogAtraKopa", "E-veikals : 1 atlikumi ierakstīti %1 precēm, rindas %2, vecās dzēstas %3",
           {QString::number(d.preces.size()), QString::number(iz.ievietotas), QString::number(iz.dzestas)}));
}

// Takes over a template only if the file exists; a cancelled dialog returns an empty name and
// leaves the earlier choice as it was.
void TWWWWooCommerce::btSablonaFailsClick() {
    const QString f = ui::files().openFile(QStringLiteral("Izvēlaties rēķina/pasūtījuma šablonu"),
                                           QStringLiteral("DOC un QR2 faili|*.DOC;*.QR2"));
    if (f.isEmpty()) return;
    if (!QFileInfo::exists(f)) {
        ui::msg().show(TranslateLine(QStringLiteral("WWWWooCommerce"), QStringLiteral("btSablonaFailsClick1"),
                                     QStringLiteral("Fails nav atrasts !!!")));
        return;
    }
    // Stored with its full path, because it is written to the registry and used in later sessions,
    // whose working folder may be another.
    edSablonaFails->setText(QFileInfo(f).absoluteFilePath());
}

// Returns the one window and makes it on the first call. While it lives, a later call gets the
// same object and its owner and vide arguments are not used; after it is destroyed the next call
// makes a new one.
TWWWWooCommerce* GetWWWWooCommerce(QWidget* owner, const SesijasVide& vide) {
    if (!WWWWooCommerce) {
        WWWWooCommerce = new TWWWWooCommerce(owner, vide);
        // Deletion by any route, including that of the parent, clears the pointer, so the next
        // call does not hand out a dead window.
        QObject::connect(WWWWooCommerce, &QObject::destroyed, [] { WWWWooCommerce = nullptr; });
    }
    return WWWWooCommerce;
}

// Lets a caller ask whether the window exists without bringing it into being, which
// GetWWWWooCommerce would do.
bool IrWWWWooCommerce() {
    return WWWWooCommerce != nullptr;
}
