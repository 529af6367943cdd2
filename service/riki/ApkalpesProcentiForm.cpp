/*
 * Shows the clients with their fees, the agents' commissions on them and the sums actually
 * invoiced, and lets the rates be changed. ParrekinatSarakstu is the centre: it takes the
 * selection from the controls, reads the invoiced sums, opens the client select and adds up the
 * totals. A callback fills the computed columns from m_atlase, m_procenti and m_rekini, so these
 * must be current before the list opens. Showing the window, changing a filter and storing the
 * rates all lead back there.
 */
#include "service/riki/ApkalpesProcentiForm.h"

#include "common/data/Kludas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/core/Clock.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

TApkalpesProcenti* ApkalpesProcenti = nullptr;

namespace {

const QString ProcentuForma = QStringLiteral("ApkalpesProcenti");

QString ProcentuNauda(double v) {
    return core::formatFloat(u"0.00", v);
}

} // namespace

// Builds the controls, then fills them, and connects the filter signals last, so setting the date,
// agents and group ticks starts no reload. The client list itself is first read when the window is
// shown.
TApkalpesProcenti::TApkalpesProcenti(QWidget* owner, const SesijasVide& s)
    : ui::Form(owner, ProcentuForma), m_s(s) {
    setWindowTitle(QStringLiteral("Apkelpes / Uzturēšanas aģentu procenti"));
    setGeometryKey(ApkalpesProcentuAtslega());
    m_preces = LasitApkalpesPreces();

    qSaraksts.setConnection(*m_s.c);
    for (const char* lauks :
         {"AGENTSUZTURPERIODA", "PROCENTI_1", "PROCENTI_2", "IZRAKSTAPKUZTURMENESI", "IZRAKSTUZTURPERIODA"})
        qSaraksts.addCalcField(QString::fromLatin1(lauks), db::FieldType::Real);
    qSaraksts.addCalcField(QStringLiteral("SHLICPERIODS"), db::FieldType::Text, 20);
    for (const char* lauks : {"APKALPE", "AGENTSUZTURPERIODA", "POS", "CITS", "PROCENTI_1", "PROCENTI_2",
                              "IZRAKSTAPKUZTURMENESI", "IZRAKSTUZTURPERIODA"})
        qSaraksts.setDisplayFormat(QString::fromLatin1(lauks), QStringLiteral("0.00"));
    // Works with the members as they stand when a row is computed. A null LICPERIODS becomes -1,
    // which has no name and counts as one month, so it is not taken for code 0, the named month.
    qSaraksts.onCalcFields = [this](db::DataSet& d) {
        const int periods = d.field(u"LICPERIODS").isNull() ? -1 : d.field(u"LICPERIODS").asInt();
        const ApkalpesRinda r = AprekinatApkalpesRindu(
            d.field(u"APKALPE").asDouble(), d.field(u"UZTURESANA").asDouble(), d.field(u"POS").asDouble(),
            d.field(u"CITS").asDouble(), periods, d.field(u"ISKLAGENTS").asInt64(),
            d.field(u"ISAGENTS2").asInt64(), d.field(u"ISN").asInt64(), m_atlase, m_procenti, m_rekini);
        d.field(u"SHLICPERIODS").setValue(LicencesPeriods(periods));
        // a commission that does not belong to the row, or comes out nothing, leaves its cell empty
        if (r.procenti1 != 0) d.field(u"PROCENTI_1").setValue(r.procenti1);
        if (r.procenti2 != 0) d.field(u"PROCENTI_2").setValue(r.procenti2);
        d.field(u"AGENTSUZTURPERIODA").setValue(r.uzturPerioda);
        d.field(u"IZRAKSTAPKUZTURMENESI").setValue(r.izrakstMenesi);
        d.field(u"IZRAKSTUZTURPERIODA").setValue(r.izrakstPerioda);
    };

    auto* v = new QVBoxLayout(this);
    auto* augsa = new QHBoxLayout;
    auto* kreisa = new QGridLayout;
    dtDatNo = ui::datePicker(this, QStringLiteral("dtDatNo"));
    dtDatNo->setDate(core::today());
    cmbAgents = new QComboBox(this);
    cmbAgents->setObjectName(QStringLiteral("cmbAgents"));
    cmbAgents->setMinimumContentsLength(24);
    chkVisi = new QCheckBox(QStringLiteral("Visi"), this);
    chkVisi->setObjectName(QStringLiteral("chkVisi"));
    chkVisi->setChecked(true);
    for (auto [vards, teksts, lauks, rinda] :
         {std::tuple{"Label1", "Atskaites datums :", (QWidget*)dtDatNo, 0},
          std::tuple{"Label2", "Aģents", (QWidget*)cmbAgents, 1}}) {
        auto* l = new QLabel(QString::fromUtf8(teksts), this);
        l->setObjectName(QString::fromLatin1(vards));
        l->setBuddy(lauks);
        kreisa->addWidget(l, rinda, 0);
        kreisa->addWidget(lauks, rinda, 1);
    }
    kreisa->addWidget(chkVisi, 2, 1);
    augsa->addLayout(kreisa);

    auto* likmes = new QGroupBox(QStringLiteral("---------- 1. aģenta % --------- 2. aģenta %"), this);
    likmes->setObjectName(QStringLiteral("GroupBox1"));
    auto* gl = new QGridLayout(likmes);
    const char* const etiketes[4] = {"Apkalpes %", "Uzturēšanas %", "POS %", "Cits %"};
    // Same order as AgentuLikmes, since RaditLikmes and btSaveProcClick pair fields and rates by
    // index.
    const char* const vardi[8] = {"APKALPE_PROC",  "UZTURESANA_PROC",  "POS_PROC",  "CITS_PROC",
                                  "APKALPE_PROC2", "UZTURESANA_PROC2", "POS_PROC2", "CITS_PROC2"};
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(QString::fromUtf8(etiketes[i]), likmes);
        l->setObjectName(QStringLiteral("Label%1").arg(3 + i));
        gl->addWidget(l, i, 0);
        for (int a = 0; a < 2; ++a) {
            // Agents run across and rates down: the second agent's POS rate (a = 1, i = 2) is
            // Likmes[6], named POS_PROC2.
            QLineEdit*& e = Likmes[a * 4 + i];
            e = new QLineEdit(likmes);
            e->setObjectName(QString::fromLatin1(vardi[a * 4 + i]));
            e->setAlignment(Qt::AlignRight);
            e->setMaximumWidth(90);
            ui::setFieldKind(e, ui::FieldKind::Number,
                             QStringLiteral("%1. aģenta %2").arg(a + 1).arg(QString::fromUtf8(etiketes[i])));
            ui::enterMovesOn(e);
            gl->addWidget(e, i, 1 + a);
            // textEdited comes from typing, not from setText, so RaditLikmes does not turn Save
            // on; read-only fields do not send it, and there the button stays off.
            connect(e, &QLineEdit::textEdited, this, [this] { btSaveProc->setEnabled(true); });
        }
        l->setBuddy(Likmes[i]);
    }
    augsa->addWidget(likmes);

    auto* grupas = new QGroupBox(QStringLiteral("Klientu grupas"), this);
    grupas->setObjectName(QStringLiteral("GroupBox2"));
    auto* gv = new QVBoxLayout(grupas);
    chkKlientuGrupas = new QListWidget(grupas);
    chkKlientuGrupas->setObjectName(QStringLiteral("chkKlientuGrupas"));
    chkKlientuGrupas->setMinimumWidth(180);
    chkKlientuGrupas->setMaximumHeight(110);
    gv->addWidget(chkKlientuGrupas);
    augsa->addWidget(grupas, 1);

    auto* pogas = new QVBoxLayout;
    for (auto [b, vards, teksts] :
         {std::tuple{&btSaveProc, "btSaveProc", "Saglabāt %"}, std::tuple{&btClose, "btClose", "Aizvērt"}}) {
        *b = new QPushButton(QString::fromUtf8(teksts), this);
        (*b)->setObjectName(QString::fromLatin1(vards));
        (*b)->setAutoDefault(false);
        pogas->addWidget(*b);
    }
    pogas->addStretch(1);
    augsa->addLayout(pogas);
    v->addLayout(augsa);

    grdKlienti = new ui::Grid(this, QStringLiteral("grdKlienti"));
    grdKlienti->bind(qSaraksts);
    // The monthly maintenance fee UZTURESANA has no column of its own; the grid shows it
    // multiplied up to the licence period.
    grdKlienti->setColumns(
        {{QStringLiteral("KLIENTS"), QStringLiteral("Klients"), 200},
         {QStringLiteral("APKALPE"), QStringLiteral("Apkalpe"), 70},
         {QStringLiteral("AGENTSUZTURPERIODA"), QStringLiteral("Aģent.Uzturēšana(periodā)"), 100},
         {QStringLiteral("POS"), QStringLiteral("Pos"), 60},
         {QStringLiteral("CITS"), QStringLiteral("Cits"), 60},
         {QStringLiteral("PROCENTI_1"), QStringLiteral("Procenti 1"), 70},
         {QStringLiteral("PROCENTI_2"), QStringLiteral("Procenti 2"), 70},
         {QStringLiteral("IZRAKSTAPKUZTURMENESI"), QStringLiteral("Apk/uztur. mēnesī"), 80},
         {QStringLiteral("IZRAKSTUZTURPERIODA"), QStringLiteral("Rēķini uzturēšana periodā"), 90},
         {QStringLiteral("SHLICPERIODS"), QStringLiteral("Licenzes periods"), 80}});
    v->addWidget(grdKlienti, 1);

    auto* kopa = new QHBoxLayout;
    kopa->addStretch(1);
    for (auto [e, vards, etikete, nr] :
         {std::tuple{&shProcenti1, "shProcenti1", "Procenti 1", 7},
          std::tuple{&shProcenti2, "shProcenti2", "Procenti 2", 8},
          std::tuple{&shProcentiKopa, "shProcentiKopa", "Kopā %", 9},
          std::tuple{&shApkUzturMenesi, "shApkUzturMenesi", "Apk/uztur. mēnesī", 10}}) {
        auto* l = new QLabel(QString::fromUtf8(etikete), this);
        l->setObjectName(QStringLiteral("Label%1").arg(nr));
        *e = new QLineEdit(this);
        (*e)->setObjectName(QString::fromLatin1(vards));
        (*e)->setReadOnly(true);
        (*e)->setAlignment(Qt::AlignRight);
        (*e)->setMaximumWidth(100);
        l->setBuddy(*e);
        kopa->addWidget(l);
        kopa->addWidget(*e);
    }
    v->addLayout(kopa);
    resize(980, 560);

    // the rates are system settings: only a user who may change them edits them here
    if (!VarRakstit(m_s.lietotajs, RakstitajaVeids::SistemasIestatisana, Darbiba::Labot))
        for (QLineEdit* e : Likmes)
            e->setReadOnly(true);

    // creation: the rates, the agents, the saved group filter with its groups ticked
    m_procenti = LasitAgentuProcentus(*m_s.c);
    RaditLikmes();
    AizpilditAgentus();
    reg::RegKey r;
    if (r.openKey(reg::root() + ApkalpesProcentuAtslega(), false) &&
        r.valueExists(QStringLiteral("KlGrupuFiltrs")))
        GrupuFiltrs = r.readString(QStringLiteral("KlGrupuFiltrs"));
    // A saved key whose group no longer exists gets no item here and drops out of GrupuFiltrs at
    // the next reload.
    const QList<qint64> saglabatas = PrecuAtslegas(GrupuFiltrs);
    // Group 1 is not offered, so its clients appear only while no group is ticked.
    db::Query q(*m_s.c, QStringLiteral("SELECT ISN, GNOS FROM N_KLGRUP WHERE ISN <> 1 ORDER BY GNOS, ISN"));
    for (q.open(); !q.eof(); q.next()) {
        auto* it = new QListWidgetItem(q.field(1).asString(), chkKlientuGrupas);
        it->setData(Qt::UserRole, q.field(0).asInt64());
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        // whole keys compared: saved groups 12 and 15 tick neither 1, 2 nor 5
        it->setCheckState(saglabatas.contains(q.field(0).asInt64()) ? Qt::Checked : Qt::Unchecked);
    }

    // clicked, unlike toggled, stays quiet when cmbAgentsCloseUp unticks the box in code, so
    // choosing an agent reads the list once.
    connect(chkVisi, &QCheckBox::clicked, this, [this] { ParrekinatSarakstu(); });
    connect(cmbAgents, &QComboBox::activated, this, [this] { cmbAgentsCloseUp(); });
    connect(chkKlientuGrupas, &QListWidget::itemChanged, this, [this] { ParrekinatSarakstu(); });
    // A date changed while the window is hidden waits for showEvent, which reads the list anyway.
    connect(dtDatNo, &QDateEdit::dateChanged, this, [this] {
        if (isVisible()) ParrekinatSarakstu();
    });
    connect(btSaveProc, &QPushButton::clicked, this, [this] { btSaveProcClick(); });
    // Hiding keeps the filters and any typed rates for the next opening.
    connect(btClose, &QPushButton::clicked, this, [this] { hide(); });
    TranslateForm(this);
    UzstaditFontu(this);
}

// Writes the filter as the last reload left it; without a reload, the text read at creation goes
// back unchanged.
TApkalpesProcenti::~TApkalpesProcenti() {
    reg::RegKey r;
    if (r.openKey(reg::root() + ApkalpesProcentuAtslega(), true))
        r.writeString(QStringLiteral("KlGrupuFiltrs"), GrupuFiltrs);
}

// Spontaneous show events, such as restoring a minimised window, come from the window system and
// do not reread the list.
void TApkalpesProcenti::showEvent(QShowEvent* e) {
    ui::Form::showEvent(e);
    if (!e->spontaneous()) ParrekinatSarakstu();
}

// Displays m_procenti over anything typed, and turns Save off because nothing is left to store.
void TApkalpesProcenti::RaditLikmes() {
    const auto l = AgentuLikmes(m_procenti);
    for (int i = 0; i < 8; ++i)
        Likmes[i]->setText(ProcentuNauda(*l[size_t(i)]));
    btSaveProc->setEnabled(false);
}

// Offers the agents who are the first agent of at least one client and not blocked; a null BLOKETS
// counts as not blocked. DISTINCT keeps an agent with many clients to one entry. When agent 1 is
// not among them the box shows no choice, and Atlase falls back to key 1.
void TApkalpesProcenti::AizpilditAgentus() {
    const QSignalBlocker b(cmbAgents);
    cmbAgents->clear();
    db::Query q(*m_s.c, QStringLiteral("SELECT DISTINCT A.ISN, A.GNOS FROM N_AGENTS A JOIN N_KLIENT K ON "
                                       "K.ISKLAGENTS = A.ISN WHERE A.BLOKETS IS NULL OR A.BLOKETS <> 'T' "
                                       "ORDER BY 2, 1"));
    for (q.open(); !q.eof(); q.next())
        cmbAgents->addItem(q.field(1).asString(), q.field(0).asInt64());
    cmbAgents->setCurrentIndex(cmbAgents->findData(qint64(1)));
}

ApkalpesAtlase TApkalpesProcenti::Atlase() const {
    ApkalpesAtlase a;
    a.visi = chkVisi->isChecked();
    a.agents = cmbAgents->currentIndex() >= 0 ? cmbAgents->currentData().toLongLong() : 1;
    for (int i = 0; i < chkKlientuGrupas->count(); ++i)
        if (chkKlientuGrupas->item(i)->checkState() == Qt::Checked)
            a.grupas << chkKlientuGrupas->item(i)->data(Qt::UserRole).toLongLong();
    return a;
}

// While Visi is ticked the agent has no effect on the list, so picking one must untick it before
// the reload.
void TApkalpesProcenti::cmbAgentsCloseUp() {
    chkVisi->setChecked(false);
    ParrekinatSarakstu();
}

void TApkalpesProcenti::ParrekinatSarakstu() {
    if (!m_s.c) return;
    // Kept in a member, so the row callback judges commissions by the same selection the select
    // was built from, not by the controls' later state.
    m_atlase = Atlase();
    GrupuFiltrs = PrecuSaraksts(m_atlase.grupas);
    const ui::Busy busy;
    qSaraksts.disableControls();
    try {
        // The sums must be in place before open(), because the callback reads them for the rows.
        m_rekini = ApkalpesRekini::Lasit(*m_s.c, m_preces, dtDatNo->date());
        IestatitApkalpesSarakstu(qSaraksts, m_atlase);
        qSaraksts.open();
        // All rows are fetched, since the totals below run over count().
        qSaraksts.fetchAll();
    } catch (...) {
        // The grid must not stay frozen when reading fails; the error goes on to the caller and
        // the totals keep their old figures.
        qSaraksts.enableControls();
        throw;
    }
    // Adds the values already rounded per row, so the totals match the columns above them; an
    // empty commission cell adds 0.
    double p1 = 0, p2 = 0, menesi = 0;
    for (int i = 0; i < qSaraksts.count(); ++i) {
        p1 += qSaraksts.value(i, u"PROCENTI_1").toDouble();
        p2 += qSaraksts.value(i, u"PROCENTI_2").toDouble();
        menesi += qSaraksts.value(i, u"IZRAKSTAPKUZTURMENESI").toDouble();
    }
    shProcenti1->setText(ProcentuNauda(p1));
    shProcenti2->setText(ProcentuNauda(p2));
    shProcentiKopa->setText(ProcentuNauda(p1 + p2));
    shApkUzturMenesi->setText(ProcentuNauda(menesi));
    qSaraksts.enableControls();
    qSaraksts.first();
}

// All eight fields are read into `jauni` before anything is stored, so one unreadable rate leaves
// the database and m_procenti untouched. True means the new rates are stored and shown, false that
// the old ones still hold.
bool TApkalpesProcenti::btSaveProcClick() {
    AgentuProcenti jauni;
    const auto l = AgentuLikmes(jauni);
    for (int i = 0; i < 8; ++i) {
        const auto v = ui::fieldNumber(Likmes[i]); // says which rate it could not read
        if (!v) {
            Likmes[i]->setFocus();
            return false;
        }
        *l[size_t(i)] = *v;
    }
    try {
        SaglabatAgentuProcentus(*m_s.c, m_s.lietotajs, jauni);
    } catch (const std::exception& e) {
        // Logged over the log connection when the session has one, else over the working one. The
        // typed rates stay in the fields and Save stays on for another try.
        MyErrorHandle(m_s.zurnals ? *m_s.zurnals : *m_s.c, m_s.lietotajs.LietotajaVards,
                      QStringLiteral("TApkalpesProcenti.btSaveProcClick"), e);
        return false;
    }
    // m_procenti comes first: RaditLikmes shows it and the reload computes the commissions from
    // it.
    m_procenti = jauni;
    RaditLikmes();
    ParrekinatSarakstu();
    return true;
}

TApkalpesProcenti* GetApkalpesProcenti(QWidget* owner, const SesijasVide& s) {
    if (!ApkalpesProcenti) {
        ApkalpesProcenti = new TApkalpesProcenti(owner, s);
        // When the window is deleted, for instance along with its parent, the pointer returns to
        // null and the next call builds a new one instead of using a dead object.
        QObject::connect(ApkalpesProcenti, &QObject::destroyed, [] { ApkalpesProcenti = nullptr; });
    } else {
        ApkalpesProcenti->IestatitSesiju(s);
    }
    return ApkalpesProcenti;
}
