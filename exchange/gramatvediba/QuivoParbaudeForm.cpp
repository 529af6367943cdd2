/*
 * Shows the documents of a period with their Sorvelt status in one window. Pieslegties opens the
 * Sorvelt database named in the path field, MakeSQL reads the documents into m_rindas and checks
 * them there, and radit copies the rows that pass the filter into m_dati, which the grid displays.
 * A change of period, kind or approval goes through MakeSQL, while the status filter needs only
 * radit. The constructor holds MakeSQL back with m_buve until everything is built. The path and
 * the ticked payment kinds are read from the registry at the start and written back by the
 * destructor.
 */
#include "exchange/gramatvediba/QuivoParbaudeForm.h"

#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "dialogs/AtlaseAtskForm.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/MemTable.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Grid.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TQuivoParbaude* QuivoParbaude = nullptr;

namespace {

// One key is used by the constructor, the destructor and Pieslegties, so that what is saved is
// found again.
QString ParbAtslega() {
    return reg::root() + QStringLiteral("\\QuivoParbaude");
}

// The button ids are the positions in the text list, starting at 0. MakeSQL passes the approval id
// on as apstiprin and radit compares the filter id with statuss, so the order of the texts is part
// of the logic. The list must not be empty, because button 0 is ticked at the end.
QButtonGroup* Radio(QGroupBox* g, const QStringList& teksti) {
    auto* b = new QButtonGroup(g);
    auto* l = new QVBoxLayout(g);
    for (int i = 0; i < teksti.size(); ++i) {
        auto* r = new QRadioButton(teksti[i], g);
        b->addButton(r, i);
        l->addWidget(r);
    }
    b->button(0)->setChecked(true);
    return b;
}

} // namespace

// There is one window at a time: owner and sesija count only for the call that creates it, and
// later calls return the existing window with its first session source. The destroyed handler
// clears the global, so the next call builds a new window.
TQuivoParbaude* GetQuivoParbaude(QWidget* owner, QuivoSesijasAvots sesija) {
    if (!QuivoParbaude) {
        QuivoParbaude = new TQuivoParbaude(owner, std::move(sesija));
        QObject::connect(QuivoParbaude, &QObject::destroyed, [] { QuivoParbaude = nullptr; });
    }
    return QuivoParbaude;
}

TQuivoParbaude::TQuivoParbaude(QWidget* owner, QuivoSesijasAvots sesija)
    : ui::Form(owner, QStringLiteral("QuivoParbaude")), m_sesija(std::move(sesija)) {
    setWindowTitle(QStringLiteral("Quivo datu pārbaude"));
    auto* v = new QVBoxLayout(this);
    auto* augsa = new QHBoxLayout;
    auto* periods = new QGroupBox(QStringLiteral("Laika periods"), this);
    auto* lp = new QHBoxLayout(periods);
    DatumsNo = ui::datePicker(periods, QStringLiteral("DatumsNo"));
    DatumsLidz = ui::datePicker(periods, QStringLiteral("DatumsLidz"));
    lp->addWidget(DatumsNo);
    lp->addWidget(DatumsLidz);
    augsa->addWidget(periods);
    auto* dati = new QGroupBox(QStringLiteral("Dati"), this);
    auto* ld = new QVBoxLayout(dati);
    // Ticks the box before any signal is connected, so building the boxes does not start a query.
    const auto karogs = [&](const char* vards, const char* teksts) {
        auto* c = new QCheckBox(QString::fromUtf8(teksts), dati);
        c->setObjectName(QLatin1String(vards));
        c->setChecked(true);
        ld->addWidget(c);
        return c;
    };
    chkSanemsana = karogs("chkSanemsana", "Saņemšana");
    chkApmaksas = karogs("chkApmaksas", "Apmaksas");
    chkIzrakstisana = karogs("chkIzrakstisana", "Izrakstīšana");
    chkAtgriesana = karogs("chkAtgriesana", "Atgriešana");
    chkParvietosana = karogs("chkParvietosana", "Pārvietošana");
    augsa->addWidget(dati);
    auto* apm = new QGroupBox(QStringLiteral("Apmaksu veidi"), this);
    auto* la = new QVBoxLayout(apm);
    chkApmVeidi = new QListWidget(apm);
    chkApmVeidi->setObjectName(QStringLiteral("chkApmVeidi"));
    la->addWidget(chkApmVeidi);
    augsa->addWidget(apm, 1);
    auto* atl = new QGroupBox(QStringLiteral("Atlase"), this);
    rdAtlase = Radio(atl, {QStringLiteral("Visi ieraksti"), QStringLiteral("Tikai nenoeksportētie"),
                           QStringLiteral("Tikai ar summu neatbilstību")});
    augsa->addWidget(atl);
    grpApstiprin = new QGroupBox(QStringLiteral("Apstiprināšana :"), this);
    rdApstiprin = Radio(grpApstiprin, {QStringLiteral("Visas"), QStringLiteral("Tikai apstiprinātās"),
                                       QStringLiteral("Tikai neapstiprinātās")});
    augsa->addWidget(grpApstiprin);
    v->addLayout(augsa);

    auto* fails = new QHBoxLayout;
    shQuivoGDB = new QLineEdit(this);
    shQuivoGDB->setObjectName(QStringLiteral("shQuivoGDB"));
    btFailaIzvele = new QPushButton(QStringLiteral("Sorvelt GDB faila izvēle"), this);
    btFailaIzvele->setObjectName(QStringLiteral("btFailaIzvele"));
    chkQuivoTips = new QCheckBox(QStringLiteral("Arī pēc Sorvelt grām.tipa"), this);
    chkQuivoTips->setObjectName(QStringLiteral("chkQuivoTips"));
    chkQuivoTips->setChecked(true);
    btAtlase = new QPushButton(QStringLiteral("&Atlase"), this);
    btAtlase->setObjectName(QStringLiteral("btAtlase"));
    fails->addWidget(shQuivoGDB, 1);
    fails->addWidget(btFailaIzvele);
    fails->addWidget(chkQuivoTips);
    fails->addWidget(btAtlase);
    v->addLayout(fails);

    // a kit grid over the rows in memory: the clerk's column widths and order are kept with the window
    m_dati = std::make_unique<db::MemTable>();
    // The field names must match the grid columns below and the names radit writes. VEIDS and
    // STATUSS are text because they hold the translated words, not the numbers.
    m_dati->defineField(QStringLiteral("VEIDS"), db::FieldType::Text, 40);
    m_dati->defineField(QStringLiteral("DATUMS"), db::FieldType::DateTime, 0, true);
    m_dati->defineField(QStringLiteral("NUMURS"), db::FieldType::Text, 40);
    m_dati->defineField(QStringLiteral("KLIENTS"), db::FieldType::Text, 120);
    m_dati->defineField(QStringLiteral("SUMMA"), db::FieldType::Real);
    m_dati->defineField(QStringLiteral("STATUSS"), db::FieldType::Text, 40);
    m_dati->open();
    grdQuivoParbSaraksts = new ui::Grid(this, QStringLiteral("grdQuivoParbSaraksts"));
    grdQuivoParbSaraksts->setColumns(
        {{QStringLiteral("VEIDS"), QStringLiteral("Datu veids"), 130},
         {QStringLiteral("DATUMS"), QStringLiteral("Datums"), 80},
         {QStringLiteral("NUMURS"), QStringLiteral("P/Z Nr"), 100},
         {QStringLiteral("KLIENTS"), QStringLiteral("KLIENTS"), 250},
         {QStringLiteral("SUMMA"), QStringLiteral("Summa"), 90, 0, QStringLiteral("0.00")},
         {QStringLiteral("STATUSS"), QStringLiteral("Statuss"), 130}});
    grdQuivoParbSaraksts->bind(*m_dati);
    v->addWidget(grdQuivoParbSaraksts, 1);
    auto* apaksa = new QHBoxLayout;
    lbSavienojums = new QLabel(this);
    lbSavienojums->setObjectName(QStringLiteral("lbSavienojums"));
    lbKopa = new QLabel(this);
    lbKopa->setObjectName(QStringLiteral("lbKopa"));
    btAizvert = new QPushButton(QStringLiteral("Aizvērt"), this);
    btAizvert->setObjectName(QStringLiteral("btAizvert"));
    apaksa->addWidget(lbSavienojums, 1);
    apaksa->addWidget(lbKopa);
    apaksa->addWidget(btAizvert);
    v->addLayout(apaksa);

    // the saved path and payment kinds; the period from the first of this month to the first of the next
    QString apmaksas;
    {
        reg::RegKey r;
        if (r.openKey(ParbAtslega(), false)) {
            shQuivoGDB->setText(r.readString(QStringLiteral("QuivoExpGDB")));
            apmaksas = r.readString(QStringLiteral("ApmaksuRinda"));
        }
    }
    // On 15 March this gives 1 March to 1 April. The query includes both ends, so documents dated
    // on the first of the next month are listed too.
    const QDate sodien = core::today();
    DatumsNo->setDate(QDate(sodien.year(), sodien.month(), 1));
    DatumsLidz->setDate(QDate(sodien.year(), sodien.month(), 1).addMonths(1));
    const SesijasVide s = m_sesija ? m_sesija() : SesijasVide{};
    // The choice is fixed in the control itself: button 1 is ticked and the group disabled, and
    // MakeSQL simply reads the ticked id. Enabling the group elsewhere would lift the restriction.
    if (s.lietotajs.DRIKST_BLACK) {
        // such a user sees the approved documents only
        rdApstiprin->button(1)->setChecked(true);
        grpApstiprin->setEnabled(false);
    }
    if (s.c) {
        // The saved text "3,7," gives the keys 3 and 7, the empty piece after the last comma being
        // skipped. With nothing saved every kind is ticked, so a first start shows all payments.
        // Saving with no kind ticked writes an empty text and therefore also leads to all being
        // ticked next time.
        const QStringList saglabatas = apmaksas.split(QLatin1Char(','), Qt::SkipEmptyParts);
        db::Query q(*s.c, QStringLiteral("SELECT ISN, NOSAUKUMS FROM O_APMKONTI ORDER BY NOSAUKUMS"));
        for (q.open(); !q.eof(); q.next()) {
            auto* i = new QListWidgetItem(q.field(1).asString(), chkApmVeidi);
            i->setData(Qt::UserRole, q.field(0).asInt());
            i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
            const bool atzimets =
                saglabatas.isEmpty() || saglabatas.contains(QString::number(q.field(0).asInt()));
            i->setCheckState(atzimets ? Qt::Checked : Qt::Unchecked);
        }
    }
    RaditAtlaseAtsk(this, *m_sesija().c, m_sesija().lietotajs);

    // The signals are connected after the starting values and the payment list are set, so filling
    // the controls does not trigger the handlers.
    connect(btAizvert, &QPushButton::clicked, this, [this] { close(); });
    for (QDateEdit* d : {DatumsNo, DatumsLidz})
        connect(d, &QDateEdit::dateChanged, this, [this] { MakeSQL(); });
    for (QCheckBox* c :
         {chkSanemsana, chkApmaksas, chkIzrakstisana, chkAtgriesana, chkParvietosana, chkQuivoTips})
        connect(c, &QCheckBox::toggled, this, [this] { MakeSQL(); });
    // A change of radio button reports twice, once for the button going off and once for the one
    // going on; acting only on the second avoids doing the work twice. The rows already carry
    // their status, so this filter needs no new query.
    connect(rdAtlase, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on) radit();
    });
    connect(rdApstiprin, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on) MakeSQL();
    });
    // The payment kinds affect only the payment rows, so a tick is ignored while payments are not
    // listed. Ticking that box later runs MakeSQL, which reads the current ticks.
    connect(chkApmVeidi, &QListWidget::itemChanged, this, [this] {
        if (chkApmaksas->isChecked()) MakeSQL();
    });
    // The shared selection window is reduced to the three pages whose conditions MakeSQL takes
    // over. The list is rebuilt after the dialog closes, whatever the way it was closed.
    connect(btAtlase, &QPushButton::clicked, this, [this] {
        TAtlaseAtsk* a = RaditAtlaseAtsk(this, *m_sesija().c, m_sesija().lietotajs);
        a->PaslepptVisasLapas();
        for (QWidget* l : {a->Nodalas, a->Klienti, a->KlientuGrupas})
            a->RaditLapu(l);
        a->showModal(this);
        MakeSQL();
    });
    // Cancelling the dialog keeps the old path, but the connection is still reopened and the list
    // rebuilt. That also makes the button a way to apply a path typed by hand.
    connect(btFailaIzvele, &QPushButton::clicked, this, [this] {
        const QFileInfo f(shQuivoGDB->text());
        const QString cels = ui::files().openFile(QStringLiteral("Kur atrodas Sorvelt.gdb fails ?"),
                                                  QStringLiteral("GDB Faili|*.GDB"),
                                                  shQuivoGDB->text().isEmpty() ? QString() : f.path());
        if (!cels.isEmpty()) shQuivoGDB->setText(cels);
        Pieslegties();
        MakeSQL();
    });
    resize(900, 560);
    TranslateForm(this);
    UzstaditFontu(this);
    // From here on MakeSQL does its work; it must stay the last step of the constructor.
    m_buve = false;
}

TQuivoParbaude::~TQuivoParbaude() {
    // a window still open writes its layouts before its rows go, as the form would after them
    if (isVisible()) saveLayouts();
    // The grid is a child widget and outlives this body, so it is detached from the table before
    // the table is destroyed. Otherwise it would be left with a model that no longer exists.
    grdQuivoParbSaraksts->setModel(nullptr);
    m_dati.reset();
    // Saving the settings is optional, and an exception must not leave a destructor, so a registry
    // failure is dropped.
    try {
        reg::RegKey r;
        if (r.openKey(ParbAtslega(), true)) {
            r.writeString(QStringLiteral("QuivoExpGDB"), shQuivoGDB->text());
            r.writeString(QStringLiteral("ApmaksuRinda"), ApmaksuVeidi());
        }
    } catch (const std::exception&) {
    }
    if (QuivoParbaude == this) QuivoParbaude = nullptr;
}

// Connecting anew on activation also starts a new snapshot transaction. Without it the check would
// go on seeing the Sorvelt data as it was when the window first connected, and miss an export made
// since.
void TQuivoParbaude::activated() {
    Pieslegties();
    MakeSQL();
}

QString TQuivoParbaude::ApmaksuVeidi() const {
    QString out;
    for (int i = 0; i < chkApmVeidi->count(); ++i)
        if (chkApmVeidi->item(i)->checkState() == Qt::Checked)
            out += QString::number(chkApmVeidi->item(i)->data(Qt::UserRole).toInt()) + QLatin1Char(',');
    return out;
}

// The old connection goes first, so after an empty path or a failed opening m_sorvelt is null.
// MakeSQL then still lists the documents but leaves their status at -1.
void TQuivoParbaude::Pieslegties() {
    m_sorvelt.reset();
    lbSavienojums->clear();
    const QString cels = shQuivoGDB->text().trimmed();
    if (cels.isEmpty()) {
        lbSavienojums->setText(TranslateLine(objectName(), QStringLiteral("PieslegtiesNav1"),
                                             QStringLiteral("Nav ievadīts Quivo faila atrašanās vieta")));
        return;
    }
    // the Sorvelt user and password are the installation's settings, never shown
    QString lietotajs = QStringLiteral("SYSDBA"), parole = AdministratoraParole(QString());
    {
        reg::RegKey r;
        if (r.openKey(ParbAtslega(), false)) {
            const QString u = r.readString(QStringLiteral("SorveltUser"));
            if (!u.isEmpty()) lietotajs = u;
        }
    }
    try {
        m_sorvelt = std::make_unique<SorveltDatubaze>(cels, lietotajs, parole);
    } catch (const core::Error& e) {
        lbSavienojums->setText(e.message());
    }
}

// Every call starts from an empty m_rindas, so without a session connection the window shows no
// rows and a total of 0.00. The Sorvelt lookups come after the list is complete, one per row, and
// their results stay in m_rindas for radit.
void TQuivoParbaude::MakeSQL() {
    if (m_buve) return;
    const SesijasVide s = m_sesija ? m_sesija() : SesijasVide{};
    m_rindas.clear();
    if (s.c) {
        QuivoParbaudesAtlase a;
        a.no = DatumsNo->date();
        a.lidz = DatumsLidz->date();
        // The five flags follow the kind numbers: index 0 is kind 1, index 4 is kind 5.
        a.veidi[0] = chkSanemsana->isChecked();
        a.veidi[1] = chkApmaksas->isChecked();
        a.veidi[2] = chkIzrakstisana->isChecked();
        a.veidi[3] = chkAtgriesana->isChecked();
        a.veidi[4] = chkParvietosana->isChecked();
        // With no payment kind ticked the list stays empty, which the query reads as every kind
        // and not as none. Unticking chkApmaksas is what leaves payments out.
        for (const QString& k : ApmaksuVeidi().split(QLatin1Char(','), Qt::SkipEmptyParts))
            a.apmVeidi << k.toInt();
        a.apstiprin = rdApstiprin->checkedId();
        TAtlaseAtsk* atl = RaditAtlaseAtsk(this, *m_sesija().c, m_sesija().lietotajs);
        a.nodalas = atl->NodalaWhere;
        a.klienti = atl->KlientsWhere;
        a.klGrupas = atl->KlGrupaWhere;
        m_rindas = QuivoParbaudesSaraksts(*s.c, a);
        if (m_sorvelt)
            for (QuivoParbaudesRinda& r : m_rindas) {
                // One failing row does not stop the others. The status line holds one message, so
                // the last failure is the one that remains visible.
                const QString kluda = m_sorvelt->Parbaudit(r, chkQuivoTips->isChecked());
                if (!kluda.isEmpty())
                    lbSavienojums->setText(TranslateLine(objectName(), QStringLiteral("MakeSQLKluda1"),
                                                         QStringLiteral("Kļūda pie pārbaudes, P/Z Nr=%1 %2"),
                                                         {r.numurs, kluda}));
            }
    }
    // The sum is taken over m_rindas and not over the grid's table, so switching the status filter
    // leaves the total unchanged.
    double kopa = 0;
    for (const QuivoParbaudesRinda& r : m_rindas)
        kopa += r.summa;
    lbKopa->setText(TranslateLine(objectName(), QStringLiteral("MakeSQLKopa1"), QStringLiteral("Kopā : %1"),
                                  {core::formatFloat(u"0.00", kopa)}));
    radit();
}

// Filter ids 1 and 2 are the same numbers as the statuses "not exported" and "another sum", so
// they are compared directly; id 0 shows everything. A row with status -1 is therefore visible
// only under filter 0.
void TQuivoParbaude::radit() {
    const int filtrs = rdAtlase->checkedId();
    // The controls are disabled while the table is emptied and refilled, so the grid does not
    // follow every appended row. They must be enabled again at the end.
    m_dati->disableControls();
    m_dati->emptyTable();
    for (const QuivoParbaudesRinda& r : m_rindas) {
        if (filtrs > 0 && r.statuss != filtrs) continue;
        m_dati->append();
        m_dati->field(u"VEIDS").setValue(TranslateLine(objectName(), QStringLiteral("Veids%1").arg(r.veids),
                                                       QuivoParbaudesVeids(r.veids)));
        m_dati->field(u"DATUMS").setValue(r.datums);
        m_dati->field(u"NUMURS").setValue(r.numurs);
        m_dati->field(u"KLIENTS").setValue(r.klients);
        m_dati->field(u"SUMMA").setValue(r.summa);
        // an unchecked row (no Sorvelt database, or its lookup failed) has no status
        if (const QString st = QuivoParbaudesStatuss(r.statuss); !st.isEmpty())
            m_dati->field(u"STATUSS")
                .setValue(TranslateLine(objectName(), QStringLiteral("Statuss%1").arg(r.statuss), st));
        m_dati->post();
    }
    m_dati->first();
    m_dati->enableControls();
}
