/*
 * Builds the system settings window from the table IestatijumuKolonnas: each column not marked
 * hidden becomes a control on its tab, and a user's change in a control goes straight into one of
 * two in-memory rows, N_ISI or N_ISI2. The constructor reads both rows, applies defaults, builds
 * the tabs and only then shows the values, because showing looks the controls up in vadiklas.
 * Edits held in the rows reach the database through Saglabat, which stores the changed rows one by
 * one; Aizvert puts the last stored values back. The goods tools for VAT and prices bypass the
 * rows and write at once.
 */
#include "settings/SysConForm.h"
#include "common/data/Accessors.h"
#include "common/data/Epasts.h"
#include "common/data/Kludas.h"
#include "common/data/LietotajaAizsardziba.h"
#include "common/data/MainFormDati.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/SlepenasKolonnas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/ObligatieLauki.h"
#include "common/logi/TulkotLogu.h"
#include "common/numbering/Saraksti.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Messages.h"
#include "sesija/Kludas.h"
#include "sesija/Tiesibas.h"
#include "sesija/Vaicajumi.h"
#include "settings/ApmaksuKontesana.h"
#include "settings/AtributiOpcijasForm.h"
#include "settings/IestatijumuDialogi.h"
#include "settings/IestatijumuKolonnas.h"
#include "settings/KontesanasKartesForm.h"
#include "settings/SysConDarbibas.h"
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSettings>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <utility>

namespace {
// The slot GetSysCon hands to ui::getOrCreate, so that a later request can find the window already
// made.
TSysCon* sysConLogs = nullptr;

const QString sysConVards = QStringLiteral("SysCon");

QString sysConTeksts(const QString& atslega, const QString& lv) {
    return TranslateLine(sysConVards, atslega, lv);
}

// A choice column counts as numeric as soon as its choice string contains "=", and veidotVadiklu
// then stores the chosen value as an integer. A list with textual values must therefore not
// contain that character.
bool sysConIrSkaitlis(const IestKolonna& k) {
    return k.veids == IestVeids::Izvele && QString::fromUtf8(k.izveles).contains(QLatin1Char('='));
}

// NULL becomes an empty field and so stays distinct from zero, which shows as "0.00". The C locale
// gives a decimal point and no digit grouping whatever the system settings: 1234.5 becomes
// "1234.50".
QString sysConDivasZimes(const db::Value& v) {
    if (v.isNull()) return QString();
    return QLocale::c().toString(v.toDouble(), 'f', 2);
}

// The label of a control: its caption, or for the few that have none (or share one) a name of its own.
QString sysConEtikete(const IestKolonna& k) {
    static const QHash<QString, QString> savas{
        {QStringLiteral("ISIBANKNOS2"), QStringLiteral("2. bankas nosaukums")},
        {QStringLiteral("ISIBANKNOS3"), QStringLiteral("3. bankas nosaukums")},
        {QStringLiteral("ISIBANKKODS2"), QStringLiteral("2. bankas kods")},
        {QStringLiteral("ISIBANKKODS3"), QStringLiteral("3. bankas kods")},
        {QStringLiteral("ISINORREKINS2"), QStringLiteral("2. bankas konts")},
        {QStringLiteral("ISINORREKINS3"), QStringLiteral("3. bankas konts")},
        {QStringLiteral("SORTIM_SHORT"), QStringLiteral("Saīsinājumi")},
        {QStringLiteral("MERVIENIBAS"), QStringLiteral("Mērvienības")},
        {QStringLiteral("PASPRCSTATUS"), QStringLiteral("Statusi")},
        {QStringLiteral("PL_ZIMES_PATH"), QStringLiteral("Alternatīvā programma")},
        {QStringLiteral("OMRON2810COM1PATH"), QStringLiteral("COM 1")},
        {QStringLiteral("OMRON2810COM2PATH"), QStringLiteral("COM 2")},
        {QStringLiteral("IZRGNOS3_GARUMS"), QStringLiteral("3. nosaukuma platums")},
        {QStringLiteral("ISIIZRARTIKGARUMS"), QStringLiteral("Artikula platums")},
        {QStringLiteral("ISIIZRARTIK2GARUMS"), QStringLiteral("2. artikula platums")},
        {QStringLiteral("ISIIZRARTIK3GARUMS"), QStringLiteral("3. artikula platums")},
        {QStringLiteral("ISIIZRBEZPVNZIMES"), QStringLiteral("Cenas bez PVN decimālzīmes")},
        {QStringLiteral("ISIIZR9CENANOS"), QStringLiteral("9. cenas virsraksts")},
        {QStringLiteral("IZR9CENASUMNOS"), QStringLiteral("9. cenas summas virsraksts")},
        {QStringLiteral("IZRLITRNOSAUK"), QStringLiteral("Litrāžas/svara virsraksts")},
        {QStringLiteral("ISIIZR2ARTNOS"), QStringLiteral("2. artikula virsraksts :")},
        {QStringLiteral("ISIIZR3ARTNOS"), QStringLiteral("3. artikula virsraksts :")},
        {QStringLiteral("IZRKOMENTPZGALVATXT"), QStringLiteral("Komentāra rinda")}};
    // The names above win over the caption, the caption over the numbered pattern, and the bare
    // column name is the last resort. Without a caption, WWW_PAZIME_3 becomes "3. pazīme" and
    // SMS_SABLONS2 becomes "2. SMS šablons".
    const QString k0 = k.nosaukums();
    if (savas.contains(k0)) return savas.value(k0);
    const QString v = QString::fromUtf8(k.virsraksts);
    if (!v.isEmpty()) return v;
    static const QRegularExpression numurs(QStringLiteral("^(WWW_PAZIME_|SMS_SABLONS)(\\d+)$"));
    const QRegularExpressionMatch m = numurs.match(k0);
    if (m.hasMatch())
        return m.captured(2) + (m.captured(1) == QLatin1String("SMS_SABLONS")
                                    ? QStringLiteral(". SMS šablons")
                                    : QStringLiteral(". pazīme"));
    return k0;
}

// A label named after its control, so that the window's texts can be translated.
QLabel* sysConUzraksts(const QString& vards, const QString& teksts) {
    auto* l = new QLabel(teksts);
    l->setObjectName(vards);
    return l;
}

// Empty bytes, or bytes Qt cannot decode, give a null pixmap, so the preview goes blank instead of
// raising an error.
QPixmap sysConAttels(const QByteArray& baiti) {
    QPixmap p;
    if (!baiti.isEmpty()) p.loadFromData(baiti);
    return p;
}
} // namespace

// The session's connection pointer must be set before the window is made, since it is dereferenced
// in the initialiser list. Sesija also has to be declared before m_c in the class, because members
// are initialised in declaration order and m_c takes its value from Sesija.
TSysCon::TSysCon(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("SysCon")), Sesija(dati), m_c(*Sesija.ZOVADE_DB) {
    setWindowTitle(QStringLiteral("Sistēmas iestatīšana"));
    N_ISI = LasitIestatijumuRindu(m_c, QStringLiteral("N_ISI"));
    N_ISI2 = LasitIestatijumuRindu(m_c, QStringLiteral("N_ISI2"));
    // A default set here marks its row as changed, so Saglabat stores it even if the user touches
    // nothing, while Aizvert drops it with the other edits.
    IestatitNoklusetos(N_ISI, N_ISI2, MervienibuSaraksts(GalvenaisSavienojums(Sesija)));

    lapas = new QTabWidget(this);
    lapas->setObjectName(QStringLiteral("PageControl1"));
    izveidotLapas();

    btSaglabat = new QPushButton(QStringLiteral("&Saglabāt"));
    btSaglabat->setObjectName(QStringLiteral("btSaglabat"));
    btAizvert = new QPushButton(QStringLiteral("&Aizvērt"));
    // the settings are the firm's: a user who may only look at them cannot store them
    const bool varLabot =
        VarRakstit(Sesija.LietotajaDati(), RakstitajaVeids::SistemasIestatisana, Darbiba::Labot);
    // Greying the button is only the visible half of the rule: SaglabatIestatijumuRindu asks for
    // the same right again before it writes. The two commission buttons exist only once
    // izveidotLapas has run, so this block must stay after that call.
    btSaglabat->setEnabled(varLabot);
    if (spSaveKomis) spSaveKomis->setEnabled(varLabot);
    if (spDeleteKomis) spDeleteKomis->setEnabled(varLabot);
    connect(btSaglabat, &QPushButton::clicked, this, [this] { Saglabat(); });
    connect(btAizvert, &QPushButton::clicked, this, [this] { Aizvert(); });
    auto* apaksa = new QHBoxLayout;
    apaksa->addStretch();
    apaksa->addWidget(btSaglabat);
    apaksa->addWidget(btAizvert);
    auto* l = new QVBoxLayout(this);
    l->addWidget(lapas, 1);
    l->addLayout(apaksa);

    // the firm's name, address and number are mandatory: the user's colour of mandatory fields
    const QColor obligats = ObligatoKrasa(Sesija.ObligatoLaukuKrasa);
    for (const char* k : {"ISIORGNOS", "ISIORGADR", "ISIREGNR"})
        if (QWidget* w = vadiklas.value(QString::fromLatin1(k)))
            w->setStyleSheet(QStringLiteral("QLineEdit { background-color: %1; }").arg(obligats.name()));

    RaditVertibas();
    lapas->setCurrentIndex(0);
    resize(1000, 760);
}

// Picks the table a column belongs to. It returns the member itself and not a copy, because the
// controls write into it.
IestatijumuRinda& TSysCon::rinda(const IestKolonna& k) {
    return k.otra ? N_ISI2 : N_ISI;
}

void TSysCon::resizeEvent(QResizeEvent* e) {
    ui::Form::resizeEvent(e);
    IetilpinatGalvenajaLoga(this);
}

void TSysCon::created() {
    TranslateForm(this);
    UzstaditFontu(this);
}

// Returns the content widget of a page, making the page on first request and taking it from
// m_saturi afterwards. The key is the tab and the inner page joined by a slash, so a tab without
// inner pages ends in one: "Parametri 1/" is the key that the lookups in izveidotLapas spell out.
QWidget* TSysCon::lapasSaturs(const QString& lapa, const QString& apaksLapa) {
    const QString atslega = lapa + QLatin1Char('/') + apaksLapa;
    if (QWidget* w = m_saturi.value(atslega)) return w;
    auto* ritinat = new QScrollArea;
    ritinat->setWidgetResizable(true);
    auto* saturs = new QWidget;
    saturs->setObjectName(QStringLiteral("saturs"));
    auto* vl = new QVBoxLayout(saturs);
    // Every page starts with a form layout at index 0 and a stretch at the end. Controls without a
    // group go into item 0; everything else is inserted at count() - 1, just ahead of the stretch.
    // On a fresh page count() is 2, so the first group box lands at index 1. Changing this
    // skeleton breaks the casts and indexes in izveidotLapas.
    vl->addLayout(new QFormLayout);
    vl->addStretch();
    ritinat->setWidget(saturs);
    if (lapa == QStringLiteral("Izrakstīšanas pavadzīme")) {
        // The inner tab widget is made when the first inner page is asked for, which also fixes
        // the place of this tab among the outer ones.
        if (!izrLapas) {
            izrLapas = new QTabWidget;
            izrLapas->setObjectName(QStringLiteral("PageControl2"));
            lapas->addTab(izrLapas, lapa);
        }
        izrLapas->addTab(ritinat, apaksLapa);
    } else {
        lapas->addTab(ritinat, lapa);
    }
    m_saturi.insert(atslega, saturs);
    return saturs;
}

void TSysCon::izveidotLapas() {
    // tabs and inner pages in their fixed order, even those that get only buttons
    for (const QString& lapa : IestatijumuLapas()) {
        if (lapa == QStringLiteral("Izrakstīšanas pavadzīme"))
            for (const QString& a : IzrakstisanasApaksLapas())
                lapasSaturs(lapa, a);
        else
            lapasSaturs(lapa, QString());
    }
    // Groups are keyed by tab, inner page and title, so equal titles on two pages stay separate
    // boxes. Price lines are keyed by the price number alone, so all columns of one price join the
    // line that the first of them opened.
    QMap<QString, QFormLayout*> grupas;
    QMap<QString, QHBoxLayout*> cenuRindas;
    for (const IestKolonna& k : IestatijumuKolonnas()) {
        // A hidden column gets no control, and raditVertibu passes over it for that reason. Its
        // value is still in the row, where other code can read and change it.
        if (k.slepta) continue;
        QWidget* saturs = lapasSaturs(QString::fromUtf8(k.lapa), QString::fromUtf8(k.apaksLapa));
        auto* vl = static_cast<QVBoxLayout*>(saturs->layout());
        QFormLayout* forma = nullptr;
        const QString grupa = QString::fromUtf8(k.grupa);
        if (grupa.isEmpty()) {
            forma = static_cast<QFormLayout*>(vl->itemAt(0)->layout());
        } else {
            const QString atslega = QString::fromUtf8(k.lapa) + QLatin1Char('/') +
                                    QString::fromUtf8(k.apaksLapa) + QLatin1Char('/') + grupa;
            forma = grupas.value(atslega);
            if (!forma) {
                auto* gb = new QGroupBox(grupa);
                forma = new QFormLayout(gb);
                vl->insertWidget(vl->count() - 1, gb);
                grupas.insert(atslega, forma);
            }
        }
        QWidget* w = veidotVadiklu(k);
        // ISICENA3NOS, CENA3_ID and CENA3FLAG each match a different alternative. The two captures
        // that did not take part are empty, so joining all three gives "3" in each case.
        static const QRegularExpression cenasKolonna(
            QStringLiteral("^(?:ISICENA(\\d+)NOS|CENA(\\d+)_ID|CENA(\\d+)FLAG)$"));
        const QRegularExpressionMatch cena = cenasKolonna.match(k.nosaukums());
        if (cena.hasMatch()) {
            // one line per price number: its name, its outside identifier, its advance-transfer flag
            const QString n = cena.captured(1) + cena.captured(2) + cena.captured(3);
            QHBoxLayout* rinda = cenuRindas.value(n);
            if (!rinda) {
                rinda = new QHBoxLayout;
                forma->addRow(sysConUzraksts(QStringLiteral("lblCena") + n, n + QStringLiteral(". cena")),
                              rinda);
                cenuRindas.insert(n, rinda);
            }
            // The text fields share the spare width of the line, while a flag keeps its natural
            // size.
            rinda->addWidget(w, k.veids == IestVeids::Teksts ? 1 : 0);
            continue;
        }
        // A checkbox carries its own caption, so it spans the row instead of getting a second
        // label beside it.
        if (k.veids == IestVeids::Karogs || k.veids == IestVeids::Karogs10 ||
            k.veids == IestVeids::Karogs10Teksts)
            forma->addRow(w);
        else
            forma->addRow(sysConUzraksts(QStringLiteral("lbl") + k.nosaukums(), sysConEtikete(k)), w);
    }

    auto pogas = [this](const QString& lapa, std::initializer_list<QPushButton*> saraksts) {
        // The page must already exist under exactly this name, because the lookup gives null for
        // an unknown key and the result is used at once. The first loop of izveidotLapas has to
        // create it beforehand.
        QWidget* saturs = m_saturi.value(lapa + QLatin1Char('/'));
        auto* vl = static_cast<QVBoxLayout*>(saturs->layout());
        auto* rinda = new QHBoxLayout;
        for (QPushButton* b : saraksts)
            rinda->addWidget(b);
        rinda->addStretch();
        vl->insertLayout(vl->count() - 1, rinda);
    };
    btE_mailSabloni = new QPushButton(QStringLiteral("E-mail šabloni"));
    btTest_E_mail = new QPushButton(QStringLiteral("Testa E-mail"));
    btTest_E_mail->setVisible(false);
    btMuitasDati = new QPushButton(QStringLiteral("Muitas dati"));
    btDravex = new QPushButton(QStringLiteral("Dravex parametri"));
    // the exchange library gives the dialog at start-up; without it there is nothing to open
    btDravex->setEnabled(DravexParametruSlot() != nullptr);
    connect(btTest_E_mail, &QPushButton::clicked, this, [this] { SutitTestaEpastu(); });
    pogas(QStringLiteral("Dati par lietotāju"), {btE_mailSabloni, btTest_E_mail, btMuitasDati, btDravex});

    bt18_21 = new QPushButton(QStringLiteral("PVN22->21"));
    bt5_10 = new QPushButton(QStringLiteral("PVN 10->12"));
    btKrasas = new QPushButton(QStringLiteral("Iekrāsošana"));
    btPapildlauki = new QPushButton(QStringLiteral("Preču saraksta papildlauki"));
    btCom1 = new QPushButton(QStringLiteral("COM 1 Katal."));
    btCom2 = new QPushButton(QStringLiteral("COM 2 Katal."));
    connect(bt18_21, &QPushButton::clicked, this, [this] { MainitPVN(22, 21); });
    connect(bt5_10, &QPushButton::clicked, this, [this] { MainitPVN(10, 12); });
    // the tools that rewrite the goods list are grey for whom their write would refuse
    const bool varMainitPreces =
        VarRakstit(Sesija.LietotajaDati(), RakstitajaVeids::SistemasIestatisana, Darbiba::Labot);
    bt18_21->setEnabled(varMainitPreces);
    bt5_10->setEnabled(varMainitPreces);
    connect(btCom1, &QPushButton::clicked, this, [this] {
        izveleFailu(QStringLiteral("OMRON2810COM1PATH"),
                    QStringLiteral("Kur atrodas fails RS2810S.EXE priekš COM 1 ?"));
    });
    connect(btCom2, &QPushButton::clicked, this, [this] {
        izveleFailu(QStringLiteral("OMRON2810COM2PATH"),
                    QStringLiteral("Kur atrodas fails RS2810S.EXE priekš COM 2 ?"));
    });
    pogas(QStringLiteral("Parametri 1"), {bt18_21, bt5_10, btKrasas, btPapildlauki, btCom1, btCom2});
    {
        QWidget* saturs = m_saturi.value(QStringLiteral("Parametri 1/"));
        auto* vl = static_cast<QVBoxLayout*>(saturs->layout());
        // This switch has no column in either row: RaditVertibas fills it from the session, and
        // Saglabat writes it to the registry.
        chkNotMaximize = new QCheckBox(QStringLiteral("Pie logu izvēršanas atstāt redzamu galveno  izvēlni"));
        vl->insertWidget(vl->count() - 1, chkNotMaximize);
        auto* stils = new QGroupBox(QStringLiteral("Sistēmas stils"));
        auto* sl = new QHBoxLayout(stils);
        rdStilsTolvern = new QRadioButton(QStringLiteral("Tolvern"));
        rdStilsWindows = new QRadioButton(QStringLiteral("Windows"));
        sl->addWidget(rdStilsTolvern);
        sl->addWidget(rdStilsWindows);
        vl->insertWidget(vl->count() - 1, stils);
        (UzstaditStilu(-2) == 0 ? rdStilsTolvern : rdStilsWindows)->setChecked(true);
        // The choice takes effect through UzstaditStilu on the click itself and is not held in the
        // rows, so Aizvert does not take it back. The signal is clicked, which setChecked does not
        // emit, so the initial selection above triggers nothing.
        connect(rdStilsTolvern, &QRadioButton::clicked, this, [] { UzstaditStilu(0); });
        connect(rdStilsWindows, &QRadioButton::clicked, this, [] { UzstaditStilu(1); });
    }

    btWWW_Atributi = new QPushButton(QStringLiteral("Atribūti un opcijas"));
    btIeksLogists = new QPushButton(QStringLiteral("Iekšējie loģistikas nodrošinātāji"));
    // the attribute list is a column of the open row: stored by this window's save
    connect(btWWW_Atributi, &QPushButton::clicked, this, [this] {
        TAtributiOpcijas d(this);
        d.Teksts = N_ISI2.lauks(QStringLiteral("WWW_ATRIBOPCIJAS_LIST")).toString();
        d.showModal(this);
        // Without this comparison, merely opening and closing the dialog would mark N_ISI2 as
        // changed.
        if (d.Teksts != N_ISI2.lauks(QStringLiteral("WWW_ATRIBOPCIJAS_LIST")).toString())
            N_ISI2.iestatit(QStringLiteral("WWW_ATRIBOPCIJAS_LIST"), d.Teksts);
    });
    // the supplier checklist lives with the goods, reached by name
    connect(btIeksLogists, &QPushButton::clicked, this, [this] {
        auto* p = dynamic_cast<ui::Form*>(OpenWindow(Window("PiegadatajuIzvele"), this));
        // OpenWindow may yield nothing, or something that is no ui::Form; the button then does
        // nothing and the stored list stays as it was.
        if (!p) return;
        p->setProperty("Atlase", N_ISI2.lauks(QStringLiteral("ISIEKSLOGISTS")).toString());
        p->showModal(this);
        // Set even when the selection is the same. The row is then marked as changed, but mainitas
        // finds no difference for this column, so the save does not write it.
        N_ISI2.iestatit(QStringLiteral("ISIEKSLOGISTS"), p->property("Atlase").toString());
    });
    btCenasUzSarakstu = new QPushButton(QStringLiteral("Cenas kopēt uz sarakstu"));
    connect(btCenasUzSarakstu, &QPushButton::clicked, this, [this] { KopetCenasUzSarakstu(); });
    btCenasUzSarakstu->setEnabled(varMainitPreces);
    pogas(QStringLiteral("Parametri 2"), {btWWW_Atributi, btIeksLogists, btCenasUzSarakstu});

    btAlternatPath = new QPushButton(QStringLiteral("Katalogs"));
    connect(btAlternatPath, &QPushButton::clicked, this, [this] {
        izveleFailu(QStringLiteral("PL_ZIMES_PATH"),
                    QStringLiteral("Kur atrodas fails alternatīvā plauktu zīmju programma ?"));
    });
    pogas(QStringLiteral("Parametri 3"), {btAlternatPath});

    // commission compositions of the write-off act
    {
        QWidget* saturs = m_saturi.value(QStringLiteral("Pārvietošanas pavadzīme/"));
        auto* vl = static_cast<QVBoxLayout*>(saturs->layout());
        auto* gb = new QGroupBox(QStringLiteral("Komisijas sastāvs"));
        auto* gl = new QFormLayout(gb);
        cmbKomisSastNos = new QComboBox;
        // Editable, so that a new composition can be named by typing; SaglabatKomisiju and
        // DzestKomisiju both work from the text in the box, not from the selected index.
        cmbKomisSastNos->setEditable(true);
        memKomisija = new QPlainTextEdit;
        spSaveKomis = new QPushButton(QStringLiteral("Saglabāt"));
        spDeleteKomis = new QPushButton(QStringLiteral("Dzēst"));
        auto* r = new QHBoxLayout;
        r->addWidget(cmbKomisSastNos, 1);
        r->addWidget(spSaveKomis);
        r->addWidget(spDeleteKomis);
        gl->addRow(QStringLiteral("Komisijas sastāvs"), r);
        gl->addRow(memKomisija);
        vl->insertWidget(vl->count() - 1, gb);
        // The activated signal comes from the user's choice alone, so RaditKomisijas can refill
        // the box without starting this handler.
        connect(cmbKomisSastNos, &QComboBox::activated, this, [this] {
            memKomisija->setPlainText(
                KomisijasLocekli(N_ISI.lauks(QStringLiteral("ISINORAKTSASTAVS")).toString(),
                                 cmbKomisSastNos->currentText())
                    .join(QLatin1Char('\n')));
        });
        connect(spSaveKomis, &QPushButton::clicked, this, [this] { SaglabatKomisiju(); });
        connect(spDeleteKomis, &QPushButton::clicked, this, [this] { DzestKomisiju(); });
    }

    // accounting: the payment kinds and the posting maps
    {
        QWidget* saturs = m_saturi.value(QStringLiteral("Grāmatvedības konti/"));
        auto* vl = static_cast<QVBoxLayout*>(saturs->layout());
        apmaksas = new TApmaksuKontesana(m_c, Sesija.LietotajaDati());
        apmaksas->setMinimumHeight(640);
        apmaksas->rezgis->setMinimumHeight(150);
        vl->insertWidget(vl->count() - 1, apmaksas, 1);
        btIzrakstKonti = new QPushButton(QStringLiteral("Izrakstīšanas konti"));
        btSanemKonti = new QPushButton(QStringLiteral("Saņemšanas konti"));
        btParvKonti = new QPushButton(QStringLiteral("Pārvietošanas konti"));
        btAtgrKonti = new QPushButton(QStringLiteral("Atgriešanas konti"));
        // the returns map belongs to the accounting export, which lends its editor when it is there
        btAtgrKonti->setEnabled(AtgriesanasKontuAtvertajsSlot() != nullptr);
        btReverssPVN = new QPushButton(QStringLiteral("Reversā PVN konti"));
        pogas(QStringLiteral("Grāmatvedības konti"),
              {btIzrakstKonti, btSanemKonti, btParvKonti, btAtgrKonti, btReverssPVN});
    }
    connect(btDravex, &QPushButton::clicked, this, [this] { DravexParametri(); });
    connect(btE_mailSabloni, &QPushButton::clicked, this,
            [this] { atvertDialogu(m_sabloni, [this] { return new TE_mailSabloni(this, N_ISI2); }); });
    connect(btMuitasDati, &QPushButton::clicked, this,
            [this] { atvertDialogu(m_muita, [this] { return new TMuitasApliecDati(this, N_ISI2); }); });
    connect(btKrasas, &QPushButton::clicked, this,
            [this] { atvertDialogu(m_krasas, [this] { return new TSetColorGrid(this, N_ISI2); }); });
    connect(btPapildlauki, &QPushButton::clicked, this, [this] {
        atvertDialogu(m_papildlauki, [this] { return new TPrecuSarakstaPapildlauki(this, N_ISI2); });
    });
    // The posting maps opened through TKontesanasKarteForm share one dialog class and differ in
    // the map passed in. Each needs a pointer member of its own, since atvertDialogu reuses
    // whatever that member already holds.
    connect(btIzrakstKonti, &QPushButton::clicked, this, [this] {
        atvertDialogu(m_izrKonti, [this] {
            return new TKontesanasKarteForm(this, m_c, Sesija.LietotajaDati(), IzrakstisanasKarte());
        });
    });
    connect(btSanemKonti, &QPushButton::clicked, this, [this] {
        atvertDialogu(m_sanKonti, [this] {
            return new TKontesanasKarteForm(this, m_c, Sesija.LietotajaDati(), SanemsanasKarte());
        });
    });
    connect(btParvKonti, &QPushButton::clicked, this, [this] {
        atvertDialogu(m_parvKonti, [this] {
            return new TKontesanasKarteForm(this, m_c, Sesija.LietotajaDati(), ParvietosanasKarte());
        });
    });
    connect(btAtgrKonti, &QPushButton::clicked, this,
            [this] { AtvertAtgriesanasKontus(this, m_c, Sesija.LietotajaDati()); });
    connect(btReverssPVN, &QPushButton::clicked, this, [this] {
        atvertDialogu(m_reversaKonti, [this] {
            return new TKontesanasKarteForm(this, m_c, Sesija.LietotajaDati(), ReversaPVNKarte());
        });
    });
    // Coming to the write-off tab refills the composition from N_ISI, so members typed there but
    // not yet put into the row with the button are replaced. The payments panel is not opened with
    // the window; its Atvert runs when the accounting tab is chosen.
    connect(lapas, &QTabWidget::currentChanged, this, [this](int i) {
        const QString t = lapas->tabText(i);
        if (t == QStringLiteral("Pārvietošanas pavadzīme"))
            RaditKomisijas();
        else if (t == QStringLiteral("Grāmatvedības konti"))
            apmaksas->Atvert();
    });
}

// Makes the control for one column and connects it to the row. The signals used are mostly those
// Qt emits for user actions alone (clicked, textEdited, activated), which lets raditVertibu set a
// value without marking the row as changed. A new kind of control must keep to that rule, or
// simply opening the window would count as an edit.
QWidget* TSysCon::veidotVadiklu(const IestKolonna& k) {
    const QString kol = k.nosaukums();
    // The handlers below capture this pointer, so it must outlive them. It points at N_ISI or
    // N_ISI2 inside the window, and the connections have the window as their context object, so
    // they end with it.
    IestatijumuRinda* r = &rinda(k);
    QWidget* out = nullptr;
    switch (k.veids) {
    case IestVeids::Karogs:
    case IestVeids::Karogs10:
    case IestVeids::Karogs10Teksts: {
        auto* b = new QCheckBox(QString::fromUtf8(k.virsraksts));
        const IestVeids v = k.veids;
        // A flag that nobody clicks writes nothing, so a NULL column shown as unticked stays NULL.
        // Only a click turns it into an explicit yes or no, in the form this column's kind stores.
        connect(b, &QCheckBox::clicked, this, [r, kol, v](bool on) {
            if (v == IestVeids::Karogs)
                r->iestatit(kol, on ? QStringLiteral("T") : QStringLiteral("F"));
            else if (v == IestVeids::Karogs10)
                r->iestatit(kol, on ? 1 : 0);
            else
                r->iestatit(kol, on ? QStringLiteral("1") : QStringLiteral("0"));
        });
        out = b;
        break;
    }
    case IestVeids::Teksts:
    case IestVeids::Vesels:
    case IestVeids::Skaitlis: {
        // Enter moves on; a number that cannot be read is refused naming the setting
        const bool teksts = k.veids == IestVeids::Teksts;
        // addFields hands the new line edit back through the address of e; izveidotLapas puts it
        // into a layout later.
        QLineEdit* e = nullptr;
        ui::addFields(nullptr, {{&e, "", teksts ? ui::FieldKind::Text : ui::FieldKind::Number,
                                 teksts ? nullptr : k.virsraksts}});
        if (k.veids == IestVeids::Teksts) {
            // a secret of the shared list is stored protected, a longer form than the text typed: the
            // field allows the plain length the column's protected form has room for
            const bool aizsargata = IrSlepenaIestatijumuKolonna(kol, r->tabula);
            // An ordinary field takes the larger of the two lengths: 40 in the column table and 60
            // in the database allow 60 characters, while a protected column would stay at 40. A
            // column absent from garumi yields 0, so the length of the column table then holds.
            e->setMaxLength(aizsargata ? k.garums : std::max(k.garums, r->garumi.value(kol)));
            // every secret shows "*", whatever tab it is on
            if (IrSlepenaKolonna(kol)) e->setEchoMode(QLineEdit::Password);
            // a secret typed is put under the key by the save (Saglabat), not while typing: typing alone,
            // by a user who may not save either, must not make or record the installation's key
            connect(e, &QLineEdit::textEdited, this, [r, kol](const QString& t) { r->iestatit(kol, t); });
        } else if (k.veids == IestVeids::Vesels) {
            e->setValidator(new QIntValidator(e));
            // An emptied field stores NULL and not 0, so "not set" can be told from a real zero.
            connect(e, &QLineEdit::textEdited, this, [r, kol](const QString& t) {
                r->iestatit(kol, t.trimmed().isEmpty() ? db::Value() : db::Value(t.toInt()));
            });
        } else {
            // The number is parsed at every keystroke, and text that parseNumber cannot read puts
            // NULL into the row.
            connect(e, &QLineEdit::textEdited, this, [r, kol](const QString& t) {
                const auto n = core::parseNumber(t);
                r->iestatit(kol, n ? db::Value(*n) : db::Value());
            });
            // On leaving the field, the text is rebuilt from the row: a parsed 12.5 then reads
            // "12.50", and an entry that ended as NULL leaves the field empty. What the user sees
            // is thus what the row holds, to two decimals.
            connect(e, &QLineEdit::editingFinished, this,
                    [e, r, kol] { e->setText(sysConDivasZimes(r->lauks(kol))); });
        }
        out = e;
        break;
    }
    case IestVeids::Memo: {
        auto* m = new QPlainTextEdit;
        m->setMinimumHeight(70);
        connect(m, &QPlainTextEdit::textChanged, this, [m, r, kol] {
            // QPlainTextEdit has no signal for user edits alone: textChanged also fires when
            // raditVertibu fills the box. That method raises the "ielade" property around its
            // setPlainText, and without this test showing a memo would mark the row as changed.
            if (m->property("ielade").toBool()) return;
            r->iestatit(kol, m->toPlainText());
        });
        out = m;
        break;
    }
    case IestVeids::Attels: {
        auto* w = new QWidget;
        auto* hl = new QHBoxLayout(w);
        hl->setContentsMargins(0, 0, 0, 0);
        auto* a = new QLabel;
        // raditVertibu and IeladetAttelu find the preview by this name and use the result without
        // a null test, so the name must stay the same in all three places.
        a->setObjectName(QStringLiteral("attels"));
        a->setFixedSize(160, 80);
        a->setScaledContents(true);
        a->setFrameShape(QFrame::Box);
        auto* ielasit = new QPushButton(QStringLiteral("Ielādēt..."));
        auto* dzest = new QPushButton(kol == QLatin1String("ISILOGO") ? QStringLiteral("Dzēst logo")
                                                                      : QStringLiteral("Dzēst parakstu"));
        hl->addWidget(a);
        hl->addWidget(ielasit);
        hl->addWidget(dzest);
        hl->addStretch();
        connect(ielasit, &QPushButton::clicked, this, [this, kol] { IeladetAttelu(kol); });
        // Clears the column in the row and the preview together; the stored picture goes only when
        // Saglabat writes the NULL.
        connect(dzest, &QPushButton::clicked, this, [r, kol, a] {
            r->iestatit(kol, db::Value());
            a->setPixmap(QPixmap());
        });
        out = w;
        break;
    }
    case IestVeids::Nodala: {
        auto* cb = new QComboBox;
        // The box is left empty here. The property is the mark by which parlasitNodalas recognises
        // the boxes it has to fill, as choice boxes are of the same class.
        cb->setProperty("nodalas", true);
        connect(cb, &QComboBox::activated, this, [cb, r, kol] {
            // The blank first entry carries an invalid QVariant, which becomes NULL; a department
            // with ISN 7 is stored as the integer 7.
            const QVariant v = cb->currentData();
            r->iestatit(kol, v.isValid() ? db::Value(v.toInt()) : db::Value());
        });
        out = cb;
        break;
    }
    case IestVeids::Izvele: {
        auto* cb = new QComboBox;
        const QStringList vert = k.izvelesVertibas();
        const QStringList teksti = k.izvelesTeksti();
        const bool skaitlis = sysConIrSkaitlis(k);
        // The value is attached as text even for a numeric column, because raditVertibu searches
        // by text: a stored 2 is looked up as "2". Choices lacking a caption get an empty one,
        // since value(i) tolerates a shorter list.
        for (int i = 0; i < vert.size(); ++i)
            cb->addItem(teksti.value(i), vert[i]);
        connect(cb, &QComboBox::activated, this, [cb, r, kol, skaitlis] {
            const QString v = cb->currentData().toString();
            r->iestatit(kol, skaitlis ? db::Value(v.toInt()) : db::Value(v));
        });
        out = cb;
        break;
    }
    }
    // Every kind must have set out by now, as a kind without a case above would leave it null
    // here. The column name serves both as the object name and as the key under which the rest of
    // the class finds the control.
    out->setObjectName(kol);
    vadiklas.insert(kol, out);
    return out;
}

// Copies one column from its row into its control, the opposite direction to the handlers made in
// veidotVadiklu. The casts rely on both methods choosing the same widget class for a kind, so a
// change in one switch needs the same change in the other.
void TSysCon::raditVertibu(const IestKolonna& k) {
    QWidget* w = vadiklas.value(k.nosaukums());
    if (!w) return;
    const db::Value v = rinda(k).lauks(k.nosaukums());
    switch (k.veids) {
    case IestVeids::Karogs:
        static_cast<QCheckBox*>(w)->setChecked(v.toString() == QLatin1String("T"));
        break;
    case IestVeids::Karogs10:
    case IestVeids::Karogs10Teksts:
        // Compared as text, so one test serves both the numeric and the textual form of the flag;
        // NULL and any value other than 1 show as unticked.
        static_cast<QCheckBox*>(w)->setChecked(!v.isNull() && v.toString() == QLatin1String("1"));
        break;
    case IestVeids::Teksts:
        if (IrSlepenaIestatijumuKolonna(k.nosaukums(), rinda(k).tabula)) {
            // a key that cannot be read leaves the field empty and closed, so no save writes over the
            // value kept under it; the clerk is told which file is wrong
            auto* e = static_cast<QLineEdit*>(w);
            try {
                // a missing or foreign key is told before the clerk types a secret under it
                SagatavotInstalacijasAtslegu(m_c, false);
                e->setText(AtklatSlepenu(v.isNull() ? QString() : v.toString()));
                // Opens the field again if an earlier attempt had closed it.
                e->setEnabled(true);
            } catch (const core::Error& x) {
                e->clear();
                e->setEnabled(false);
                // exchange sets the flag and returns its old value, so the message appears for the
                // first failing secret and not again for the others. RaditVertibas resets the
                // flag, so the next full refill may tell it once more.
                if (!std::exchange(m_atslegaTeikta, true))
                    ui::msg().show(x.message(), QString(), ui::Icon::Error);
            }
            break;
        }
        [[fallthrough]];
    case IestVeids::Vesels:
        static_cast<QLineEdit*>(w)->setText(v.isNull() ? QString() : v.toString());
        break;
    case IestVeids::Skaitlis:
        static_cast<QLineEdit*>(w)->setText(sysConDivasZimes(v));
        break;
    case IestVeids::Memo: {
        auto* m = static_cast<QPlainTextEdit*>(w);
        m->setProperty("ielade", true);
        m->setPlainText(v.toString());
        m->setProperty("ielade", false);
        break;
    }
    case IestVeids::Attels:
        w->findChild<QLabel*>(QStringLiteral("attels"))->setPixmap(sysConAttels(v.toBytes()));
        break;
    case IestVeids::Nodala: {
        auto* cb = static_cast<QComboBox*>(w);
        // A department that is no longer in the list gives -1 from findData, which max turns into
        // 0, the blank entry. The row keeps the old number until the user picks something.
        cb->setCurrentIndex(v.isNull() ? 0 : std::max(0, cb->findData(v.toInt())));
        break;
    }
    case IestVeids::Izvele: {
        auto* cb = static_cast<QComboBox*>(w);
        // Unlike a department box, this one has no blank entry, so both NULL and an unknown value
        // leave nothing selected.
        cb->setCurrentIndex(v.isNull() ? -1 : cb->findData(v.toString()));
        break;
    }
    }
}

// Reloads the entries of all department boxes. Clearing a box also loses its selection, so the
// closing loop sets each one again from the rows; that does not count as an edit.
void TSysCon::parlasitNodalas() {
    // read once for all the department boxes
    QList<std::pair<QString, int>> nodalas;
    db::Query q(m_c, QStringLiteral("SELECT ISN, GNOS FROM N_DEPART ORDER BY GNOS"));
    for (q.open(); !q.eof(); q.next())
        nodalas.append({q.field(1).asString(), q.field(0).asInt()});
    for (QWidget* w : std::as_const(vadiklas)) {
        auto* cb = qobject_cast<QComboBox*>(w);
        if (!cb || !cb->property("nodalas").toBool()) continue;
        cb->clear();
        // The blank entry has to come first, since raditVertibu falls back to index 0 for NULL and
        // for unknown departments.
        cb->addItem(QString(), QVariant());
        for (const auto& [nosaukums, isn] : nodalas)
            cb->addItem(nosaukums, isn);
    }
    for (const IestKolonna& k : IestatijumuKolonnas())
        if (k.veids == IestVeids::Nodala) raditVertibu(k);
}

void TSysCon::RaditVertibas() {
    m_atslegaTeikta = false;
    // The departments come before the values, because a department can be selected only once its
    // box has entries.
    parlasitNodalas();
    for (const IestKolonna& k : IestatijumuKolonnas())
        raditVertibu(k);
    chkNotMaximize->setChecked(Sesija.NeMaksimizet);
    RaditKomisijas();
}

// Stores the two rows independently of each other: if N_ISI fails, N_ISI2 is still tried, and the
// window stays open with the failed row marked as changed. Returns true only if no row failed,
// which includes the case where there was nothing to save.
bool TSysCon::Saglabat() {
    bool izdevas = true;
    for (IestatijumuRinda* r : {&N_ISI, &N_ISI2}) {
        if (!r->labo) continue;
        try {
            // a secret an older row still holds in the clear goes under the key with this save
            for (const SlepenaKolonna& k : SlepenasKolonnas()) {
                const QString kol = QString::fromLatin1(k.kolonna);
                // The list of secrets covers several tables, so an entry for another table yields
                // an empty string and is skipped. Table names are compared without regard to case.
                const QString v = r->tabula.compare(QLatin1String(k.tabula), Qt::CaseInsensitive) == 0
                                      ? r->lauks(kol).toString()
                                      : QString();
                // The test keeps a value from being protected twice. It also matters on a retry:
                // after a failed save the row already holds the protected form, which is then left
                // alone.
                if (!v.isEmpty() && !InstalacijasAizsardziba().IrAizsargata(v))
                    r->iestatit(kol, AizsargatSlepenu(m_c, v));
            }
            SaglabatIestatijumuRindu(m_c, Sesija.LietotajaDati(), *r);
        } catch (const core::Error& e) {
            // this row stays in edit with what was typed; the other one is still saved
            izdevas = false;
            MyErrorHandle(
                Sesija, QStringLiteral("TSysCon::SaglabatClick"),
                sysConTeksts(QStringLiteral("btSaveClickM1"), QStringLiteral("Saglabāt neizdevās !!!\n")) +
                    e.message());
        }
    }
    reg::RegKey k;
    // Written whether or not the rows were stored, because this setting does not depend on them.
    if (k.openKey(reg::root() + QStringLiteral("\\Setup"), true))
        k.writeBool(QStringLiteral("NotMaximize"), chkNotMaximize->isChecked());
    // Runs after both rows and the registry have been written, and also after a failure, since one
    // of the two rows may have been stored all the same.
    Sesija.IeladetIestatijumus();
    if (izdevas) close();
    return izdevas;
}

// Both rows go back to their stored values first, and the controls are then refilled from them.
// The refill comes before close(), so the window, if it is shown again, does not still display the
// dropped input.
void TSysCon::Aizvert() {
    N_ISI.atcelt();
    N_ISI2.atcelt();
    RaditVertibas();
    close();
}

// Asks first and then changes the goods at once, in the database and not in the rows, so Aizvert
// cannot undo it. An exception from the change leaves the method before the completion message is
// shown.
void TSysCon::MainitPVN(int no, int uz) {
    // Only 22 picks the first question; any other starting rate gets the second one. A further
    // pair of rates would need its own text key here.
    const QString atslega = no == 22 ? QStringLiteral("bt18_21ClickQ1") : QStringLiteral("bt5_10ClickQ1");
    const QString jautajums = sysConTeksts(
        atslega,
        QStringLiteral("Vai tiešām vēlaties preču sarakstā mainīt PVN likmi no %1 uz %2 ?").arg(no).arg(uz));
    if (ui::msg().ask(jautajums, QString(), ui::Yes | ui::No, ui::No) != ui::Yes) return;
    ::MainitPVNLikmi(m_c, Sesija.LietotajaDati(), no, uz);
    ui::msg().show(
        sysConTeksts(QStringLiteral("MainaPVNLikmi1"), QStringLiteral("Likmes maiņa pabeigta !!!")));
}

void TSysCon::KopetCenasUzSarakstu() {
    if (ui::msg().ask(
            sysConTeksts(QStringLiteral("btCenasUzSarakstuClickQ1"),
                         QStringLiteral("Vai tiešām vēlaties preču sarakstā kopēt cenas uz cenu sarakstu ?")),
            QString(), ui::Yes | ui::No, ui::No) != ui::Yes)
        return;
    const QString sakotnejais = btCenasUzSarakstu->text();
    try {
        // The leading :: is needed because this method hides the free function of the same name. A
        // false result means the user stopped the job, and the caption then stays as it was.
        if (!ui::runJob(this, sakotnejais,
                        [this](ui::IProgress& p) { ::KopetCenasUzSarakstu(m_c, Sesija.LietotajaDati(), p); }))
            return; // stopped: nothing was copied
    } catch (const db::Error&) {
        // A database error goes on to the caller once the caption is back in place. Other core
        // errors, such as no department having a price number, are told to the user by the next
        // handler and end here.
        btCenasUzSarakstu->setText(sakotnejais);
        throw;
    } catch (const core::Error& e) {
        ui::msg().show(sysConTeksts(QStringLiteral("btCenasUzSarakstuClick1"), e.message()));
        return;
    }
    // Success is reported by the button's own caption instead of a message box.
    btCenasUzSarakstu->setText(QStringLiteral("Kopēšana pabeigta"));
}

// Rebuilds the box and the member list from the text in N_ISI. For a text of "K1|X|Y" and "K2|Z",
// each ended by a line feed, the box offers K1 and K2, selects K1 and shows X and Y on two lines.
// Since the first record is selected on each refill, the selection does not survive a save or a
// deletion.
void TSysCon::RaditKomisijas() {
    const QString teksts = N_ISI.lauks(QStringLiteral("ISINORAKTSASTAVS")).toString();
    cmbKomisSastNos->clear();
    memKomisija->clear();
    const QStringList vardi = KomisijuNosaukumi(teksts);
    cmbKomisSastNos->addItems(vardi);
    if (!vardi.isEmpty()) {
        cmbKomisSastNos->setCurrentIndex(0);
        memKomisija->setPlainText(KomisijasLocekli(teksts, vardi.first()).join(QLatin1Char('\n')));
    } else {
        cmbKomisSastNos->setEditText(QString());
    }
}

// Puts the composition into the N_ISI row only; the database gets it with the window's Saglabat.
// Each line of the memo becomes one member, and without a name nothing happens.
void TSysCon::SaglabatKomisiju() {
    const QString vards = cmbKomisSastNos->currentText();
    if (vards.isEmpty()) return;
    const QString vecais = N_ISI.lauks(QStringLiteral("ISINORAKTSASTAVS")).toString();
    N_ISI.iestatit(QStringLiteral("ISINORAKTSASTAVS"),
                   ::SaglabatKomisiju(vecais, vards, memKomisija->toPlainText().split(QLatin1Char('\n'))));
    RaditKomisijas();
}

void TSysCon::DzestKomisiju() {
    const QString vecais = N_ISI.lauks(QStringLiteral("ISINORAKTSASTAVS")).toString();
    const QString jauns = ::DzestKomisiju(vecais, cmbKomisSastNos->currentText());
    // For an empty or unknown name the text comes back unchanged, and the row is then not marked
    // as changed.
    if (jauns != vecais) N_ISI.iestatit(QStringLiteral("ISINORAKTSASTAVS"), jauns);
    RaditKomisijas();
}

void TSysCon::SutitTestaEpastu() {
    // The ":/" path is a resource compiled into the program, so the recipient comes from there and
    // not from the settings being edited.
    QSettings noklusetie(QStringLiteral(":/common/noklusejumi.ini"), QSettings::IniFormat);
    const QString adrese = noklusetie.value(QStringLiteral("Epasts/AtbalstaAdrese")).toString();
    // Takes the name from the row being edited, so one that was typed but not yet saved is used.
    // The same text is passed twice to SendEMail.
    const QString teksts =
        QStringLiteral("Testa e-mail no ") + N_ISI.lauks(QStringLiteral("ISIORGNOS")).toString();
    ServisaEpasts().SendEMail(QString(), teksts, adrese, QString(), teksts);
}

// Loads a picture file into a column of N_ISI and updates the preview. It writes to N_ISI directly
// instead of asking rinda, so a picture column of N_ISI2 could not use it unchanged.
void TSysCon::IeladetAttelu(const QString& kolonna) {
    const QString virsraksts = kolonna == QLatin1String("ISIPARAKSTSLOGO")
                                   ? QStringLiteral("Kur atrodas paraksta fails ?")
                                   : QStringLiteral("Kur atrodas logotipa fails ?");
    const QString fails = ui::files().openFile(virsraksts, QStringLiteral("PNG faili|*.PNG|JPG faili|*.JPG"));
    if (fails.isEmpty()) return;
    QFile f(fails);
    QByteArray baiti;
    if (f.open(QIODevice::ReadOnly)) baiti = f.readAll();
    QBuffer b(&baiti);
    // The format is read from the content and not from the file extension, so a renamed file of
    // another type is refused. An unreadable or empty file leaves no bytes, gives an empty format
    // and ends in the same message.
    const QByteArray formats = QImageReader(&b).format().toLower();
    if (formats != "png" && formats != "jpeg" && formats != "jpg") {
        ui::msg().show(TranslateLine(QStringLiteral("SysCon"), QStringLiteral("AttelaFails1"),
                                     QStringLiteral("Fails nav PNG vai JPG attēls: %1"), {fails}));
        return;
    }
    // The row receives the bytes of the file as read, without re-encoding, so the scaling of the
    // preview does not affect what is stored.
    N_ISI.iestatit(kolonna, baiti);
    if (QWidget* w = vadiklas.value(kolonna))
        w->findChild<QLabel*>(QStringLiteral("attels"))->setPixmap(sysConAttels(baiti));
}

void TSysCon::izveleFailu(const QString& kolonna, const QString& virsraksts) {
    // The row is chosen by column name: PL_ZIMES_PATH lies in N_ISI2, and any other name is taken
    // to be in N_ISI. Another path column of N_ISI2 has to be added to this test.
    IestatijumuRinda& r = kolonna == QLatin1String("PL_ZIMES_PATH") ? N_ISI2 : N_ISI;
    const QString fails =
        ui::files().openFile(virsraksts, QStringLiteral("EXE faili|*.EXE"), r.lauks(kolonna).toString());
    if (fails.isEmpty()) return;
    r.iestatit(kolonna, fails);
    // setText does not emit textEdited, so the row would not learn of the new path from the field;
    // that is why iestatit is called separately above.
    if (auto* e = qobject_cast<QLineEdit*>(vadiklas.value(kolonna))) e->setText(fails);
}

void TSysCon::DravexParametri() {
    // The initialiser of bija below goes by position and must follow the order of the fields in
    // DravexIestatijumi, while the table further down pairs column and field by name. A new field
    // has to be added to both.
    const auto teksts = [this](const char* k) { return N_ISI2.lauks(QString::fromLatin1(k)).toString(); };
    // the password is kept under the installation's key; the dialog shows and edits it plain
    const DravexIestatijumi bija{
        teksts("DRAVEX_HOST"),     teksts("DRAVEX_USERNAME"), AtklatSlepenu(teksts("DRAVEX_USERPASW")),
        teksts("DRAVEX_PASUTDIR"), teksts("DRAVEX_FROMDIR"),  teksts("DRAVEX_TODIR"),
        teksts("DRAVEX_REQUEST"),  teksts("EDISOFT_KL_KODS")};
    // The dialog edits a copy, so bija remains for the comparison afterwards, and a dialog that
    // returns false leaves the row untouched.
    DravexIestatijumi i = bija;
    if (!AtvertDravexParametrus(this, i)) return;
    // only what changed goes into edit, as with every other field of the window
    const std::pair<const char*, QString DravexIestatijumi::*> kolonnas[] = {
        {"DRAVEX_HOST", &DravexIestatijumi::host},
        {"DRAVEX_USERNAME", &DravexIestatijumi::lietotajs},
        {"DRAVEX_USERPASW", &DravexIestatijumi::parole},
        {"DRAVEX_PASUTDIR", &DravexIestatijumi::pasutijumuMape},
        {"DRAVEX_FROMDIR", &DravexIestatijumi::noPircejaMape},
        {"DRAVEX_TODIR", &DravexIestatijumi::pavadzimjuMape},
        {"DRAVEX_REQUEST", &DravexIestatijumi::pieprasijumuMape},
        {"EDISOFT_KL_KODS", &DravexIestatijumi::edisoftKods}};
    // The password is compared in its plain form. If it was not changed, iestatit is not called
    // and the row keeps the protected value it already had.
    for (const auto& [k, m] : kolonnas)
        if (i.*m != bija.*m)
            N_ISI2.iestatit(QString::fromLatin1(k), i.*m); // a secret goes under the key with the save
}

// Opens a secondary dialog, making it on first use. vieta is a reference to the window's member,
// so the new pointer is kept there and later clicks show the same object again. A widget that is
// no ui::Form would be made and kept but not shown.
void TSysCon::atvertDialogu(QWidget*& vieta, const std::function<QWidget*()>& veidot) {
    if (!vieta) vieta = veidot();
    if (auto* f = dynamic_cast<ui::Form*>(vieta)) f->showModal(this);
}

QWidget* GetSysCon(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(sysConLogs, owner, dati);
}
