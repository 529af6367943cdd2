/*
 * Common base of the connector windows: a tab for sending, a tab with the process log, a status
 * bar, and the settings and schedules behind them. Work starts through Ieeja, which lets one entry
 * run at a time, turns its outcome into log and status texts, and stores the start time as a mark
 * in the registry when the run counts as done. Settings live in columns of N_ISI2 and schedules in
 * the registry key. A window first builds its fields, buttons and schedules and then calls
 * pabeigtIzveidi, which loads them; saglabatAizverot writes them back.
 */
#include "exchange/connector/SavienotajaLogs.h"
#include "common/data/Kludas.h"
#include "common/data/SlepenasKolonnas.h"
#include "common/data/Valodas.h"
#include "common/logi/IestatijumuLauks.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/WrappedRows.h"
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// Characters kept in the first row of a log message; the rest goes into a second row.
constexpr int kRindasGarums = 200;
// The log drops its oldest row once it has grown past this many.
constexpr int kRindasMax = 3000;
} // namespace

TSavienotajaLogs::TSavienotajaLogs(QWidget* owner, const QString& formName, const QString& klase,
                                   const QString& registraAtslega, RakstitajaVeids iestatijumuVeids,
                                   SesijasVide vide, int statusaPlatums)
    : ui::Form(owner, formName), m_vide(std::move(vide)), m_iestatijumuVeids(iestatijumuVeids),
      m_klase(klase), m_atslega(registraAtslega) {
    // Lets the screen refresh during long work; it can be replaced or emptied, and ProcesaZinojums
    // tests it before each call.
    suknis = [] { ui::pump(); };
    auto* v = new QVBoxLayout(this);
    pgLappuses = new QTabWidget(this);
    pgLappuses->setObjectName(QStringLiteral("pgLappuses"));
    v->addWidget(pgLappuses);
    tabSutisana = new QWidget;
    tabSutisana->setObjectName(QStringLiteral("tabSutisana"));
    pgLappuses->addTab(tabSutisana, QStringLiteral("Sūtīšana"));
    lstProcess = new QListWidget;
    lstProcess->setObjectName(QStringLiteral("lstProcess"));
    // a long line (an answer quoted, an error's words) wraps within the list instead of running off it
    ui::wrapRows(lstProcess);
    auto* logaLapa = new QWidget;
    logaLapa->setObjectName(QStringLiteral("tabStatusLog"));
    auto* lv = new QVBoxLayout(logaLapa);
    lv->addWidget(lstProcess);
    pgLappuses->addTab(logaLapa, QStringLiteral("Procesa dati"));
    auto* sb = new QStatusBar(this);
    sb->setObjectName(QStringLiteral("StatusBar1"));
    sb->setSizeGripEnabled(false);
    StatusBar1 = new QLabel(sb);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1Panel0"));
    StatusBar1->setMinimumWidth(statusaPlatums);
    // a status longer than the bar (a failure's count and words) takes a second line, never cut off
    StatusBar1->setWordWrap(true);
    StatusBar2 = new QLabel(sb);
    StatusBar2->setObjectName(QStringLiteral("StatusBar1Panel1"));
    StatusBar2->setMinimumWidth(50);
    sb->addWidget(StatusBar1, 1);
    sb->addWidget(StatusBar2);
    v->addWidget(sb);
    // Made without a place: ieejuPogas puts it at the end of the row of entry buttons.
    btClose = new QPushButton(QStringLiteral("Aizvērt"));
    btClose->setObjectName(QStringLiteral("btClose"));
    connect(btClose, &QPushButton::clicked, this, &QWidget::close);
}

TSavienotajaLogs::~TSavienotajaLogs() = default;

// Both the schedules and the marks of finished runs are kept under this key.
QString TSavienotajaLogs::registraCels() const {
    return reg::root() + QLatin1Char('\\') + m_atslega;
}

bool TSavienotajaLogs::DrosaAdrese(const QString& adrese) {
    const QUrl u(adrese.trimmed());
    const QString sh = u.scheme().toLower(), host = u.host().toLower();
    return u.isValid() && !host.isEmpty() &&
           (sh == QLatin1String("https") ||
            (sh == QLatin1String("http") &&
             (host == QLatin1String("127.0.0.1") || host == QLatin1String("localhost"))));
}

// The log's times and the marks both come from here, so a clock put into pulkstenis governs them
// together.
QDateTime TSavienotajaLogs::tagad() const {
    return pulkstenis ? pulkstenis() : core::now();
}

void TSavienotajaLogs::ProcesaZinojums(const QString& teksts, bool aizstatPedejo) {
    // takeItem hands the row over to the caller, so it has to be deleted here.
    if (lstProcess->count() > kRindasMax) delete lstProcess->takeItem(0);
    const QDateTime t = tagad();
    const QString rinda = t.toString(QStringLiteral("dd.MM")) + QLatin1Char('-') +
                          t.toString(QStringLiteral("HH:mm:ss")) + QLatin1Char(' ') + teksts;
    // The time stamp takes 15 characters, which leaves 185 for the text in the first row. A text
    // of 300 characters is split into 185 and 115.
    const QString pirma = rinda.left(kRindasGarums), otra = rinda.mid(kRindasGarums);
    // Replacing suits a counter that moves on in place; only the first 200 characters are shown
    // then, and no second row is added. In an empty list the line is added as usual.
    if (aizstatPedejo && lstProcess->count() > 0) {
        lstProcess->item(lstProcess->count() - 1)->setText(pirma);
    } else {
        lstProcess->addItem(pirma);
        if (!otra.isEmpty()) lstProcess->addItem(otra);
    }
    lstProcess->setCurrentRow(lstProcess->count() - 1);
    lstProcess->repaint();
    // Waiting events run here, so a click can start another entry in the middle of a message; the
    // busy flag in Ieeja is there for that.
    if (suknis) suknis();
}

// Shows why a check failed and gives its code back, so a check can end with one return statement.
// The code has to be negative for Ieeja to stop.
int TSavienotajaLogs::Neiztur(int kods, const char* logs, const char* atslega, const char* teksts) {
    ui::msg().show(TranslateLine(QLatin1String(logs), QLatin1String(atslega), QString::fromUtf8(teksts)));
    return kods;
}

// An entry's text has the key of its name and the part joined by a dot, such as X.Sakums for an
// entry named X.
QString TSavienotajaLogs::ieejasTeksts(const SavienotajaIeeja& ieeja, const char* dala,
                                       const char* teksts) const {
    // each entry's texts under the window's name and the entry's, as its other messages are
    return TranslateLine(objectName(),
                         QLatin1String(ieeja.nosaukums) + QLatin1Char('.') + QLatin1String(dala),
                         QString::fromUtf8(teksts));
}

// Runs one entry from its check to its mark. False means it was refused, found the window busy,
// threw, was stopped or reported a failure; true means the work was done, even if only in part or
// without a mark. The outcomes are tested in a fixed order, and the first that applies decides
// what the user sees.
bool TSavienotajaLogs::Ieeja(const SavienotajaIeeja& ieeja, const std::function<int()>& parbaude,
                             const std::function<void()>& sagatavot, const std::function<void()>& darbs) {
    // The check and the preparation come before the busy test, so they can run while another entry
    // is still at work.
    if (parbaude && parbaude() < 0) return false;
    if (sagatavot) sagatavot();
    if (m_aiznemts) {
        ProcesaZinojums(ieejasTeksts(ieeja, "Aiznemts", ieeja.aiznemts));
        return false;
    }
    // taken before the start line: the line lets waiting events run, and an entry they start must
    // find the window busy already
    m_aiznemts = true;
    // the mark is the moment the work began: what is written while it runs is new for the next run
    const QDateTime sakums = tagad();
    // Frees the window on every way out, the early returns included; without it one failed run
    // would leave the window busy until it is closed.
    struct Atbrivot {
        bool& b;
        ~Atbrivot() { b = false; }
    } atbrivot{m_aiznemts};
    // The work reports its outcome through these three, so what the last run left in them must go
    // first.
    m_bezZimes = false;
    m_neizdevas.clear();
    m_daleji.clear();
    // An entry without any work counts as finished.
    bool beigts = true;
    try {
        ProcesaZinojums(ieejasTeksts(ieeja, "Sakums", ieeja.sakums));
        // the work runs as a long job: its window shows once it runs a while, and a stop ends it at the
        // work's next check, between two whole units; started inside another job it stops with that one
        if (darbs)
            beigts = ui::runJob(
                this, windowTitle(),
                [&](ui::IProgress& p) {
                    // Valid only while the job runs. It is set back to null on both ways out,
                    // since the progress object belongs to the job and gaita() would otherwise
                    // return a dead one.
                    m_gaita = &p;
                    darbs();
                },
                ui::ShowJob::WhenLong);
        m_gaita = nullptr;
    } catch (const std::exception& e) {
        m_gaita = nullptr;
        const auto* k = dynamic_cast<const core::Error*>(&e);
        const QString teksts = k ? k->message() : QString::fromLocal8Bit(e.what());
        ProcesaZinojums(teksts);
        // The error is also recorded for the user under the class and entry name, which needs a
        // connection; the log row above is written either way. No mark is set, so the next run
        // starts from the older one.
        if (m_vide.c)
            MyErrorHandle(*m_vide.c, m_vide.lietotajs.LietotajaVards,
                          m_klase + QStringLiteral("::") + QLatin1String(ieeja.nosaukums), teksts);
        return false;
    }
    if (!beigts) {
        // stopped: what was written stays, but the run is no whole run and leaves no mark
        const QString partraukts = TranslateLine(QStringLiteral("TSavienotajaLogs"),
                                                 QStringLiteral("Partraukts"), QStringLiteral("Pārtraukts"));
        StatusBar1->setText(partraukts);
        ProcesaZinojums(partraukts);
        return false;
    }
    // The work asked for no mark: the run is a success, but the status and the closing texts are
    // left as the work set them. This goes before a reported failure.
    if (m_bezZimes) {
        m_bezZimes = false;
        return true;
    }
    // The text is in the log already, put there by Neizdevas, so only the status is set. Without a
    // new mark the next run covers the same span again.
    if (!m_neizdevas.isEmpty()) {
        StatusBar1->setText(m_neizdevas);
        return false;
    }
    reg::RegKey r;
    // The start time is stored, not the end: for a run from 10:00 to 10:05 a record made at 10:03
    // is later than the mark and is taken next time.
    if (r.openKey(registraCels(), true)) r.writeDateTime(QLatin1String(ieeja.zime), sakums);
    // A partial result still leaves the mark and returns true; only its text takes the place of
    // the usual closing ones.
    if (!m_daleji.isEmpty()) {
        StatusBar1->setText(m_daleji);
        ProcesaZinojums(m_daleji);
        return true;
    }
    StatusBar1->setText(ieejasTeksts(ieeja, "Statuss", ieeja.statuss));
    ProcesaZinojums(ieejasTeksts(ieeja, "Beigas", ieeja.beigas));
    return true;
}

// Does not stop the work. Ieeja looks at the text after the work has ended, and when there are
// several failures the last one stands in the status.
void TSavienotajaLogs::Neizdevas(const QString& zina) {
    ProcesaZinojums(zina);
    m_neizdevas = zina;
}

// Outside a running job an idle progress is returned, so the work can report without testing for
// one.
ui::IProgress& TSavienotajaLogs::gaita() {
    return m_gaita ? *m_gaita : ui::noProgress();
}

// Builds one schedule: a choice of never, once a day or every so many minutes, with a field for
// the time of day and one for the minutes. The last three names are the registry values that hold
// them.
QWidget* TSavienotajaLogs::grafiks(QWidget* vecaks, const char* vards, const QString& virsraksts,
                                   const QString& nekad, const QString& diena, const char* laikaLauks,
                                   const char* minusuLauks, const char* rezims, const char* minutes,
                                   const char* laiks) {
    auto* kaste = new QWidget(vecaks);
    auto* h = new QGridLayout(kaste);
    h->setContentsMargins(0, 0, 0, 0);
    auto* rg = new ui::RadioGroup(kaste, QLatin1String(vards), virsraksts,
                                  {nekad, diena, QStringLiteral("Ik pēc (min) :")});
    rg->setItemIndex(0);
    h->addWidget(rg, 0, 0, 2, 1);
    auto* shPlkst = new QLineEdit(QStringLiteral("10:00"), kaste);
    shPlkst->setObjectName(QLatin1String(laikaLauks));
    auto* edMin = new QLineEdit(QStringLiteral("20"), kaste);
    edMin->setObjectName(QLatin1String(minusuLauks));
    for (QLineEdit* e : {shPlkst, edMin}) {
        // Five characters are enough for a time such as 10:00; the minutes field gets the same
        // limit and width.
        e->setMaxLength(5);
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00:00")) + 24);
        e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00:00")) + 40);
    }
    h->addWidget(shPlkst, 0, 1);
    h->addWidget(edMin, 1, 1);
    // From this list the schedule is loaded and saved without further code in the window. It must
    // be added before pabeigtIzveidi, or its saved values are not read.
    m_grafiki.push_back({rg, shPlkst, edMin, rezims, minutes, laiks});
    return kaste;
}

QWidget* TSavienotajaLogs::pasutijumuGrafiks() {
    return grafiks(tabSutisana, "rdSanemt", QStringLiteral("Pasūtījumu datu apmaiņa"),
                   QStringLiteral("Nesaņemt automātiski"), QStringLiteral("Vienu reizi dienā"),
                   "shSanemPlkst", "edSanemtTime", "AutoSanemt", "SanemtTime", "SanemPlkst");
}

// Finds a schedule's choice by its object name; null when no schedule has that name.
ui::RadioGroup* TSavienotajaLogs::grafikaGrupa(const char* vards) const {
    for (const Grafiks& g : m_grafiki)
        if (g.grupa->objectName() == QLatin1String(vards)) return g.grupa;
    return nullptr;
}

// A missing value does not call likt at all, and a value of the wrong kind is caught here, so one
// bad setting does not stop the reading of the others.
void TSavienotajaLogs::lasitVertibu(reg::RegKey& r, const char* vards,
                                    const std::function<void(const QString&)>& likt) {
    const QString v = QLatin1String(vards);
    try {
        if (r.valueExists(v)) likt(v);
    } catch (const reg::Error&) {
        // a value of another kind leaves its control as it was
    }
}

void TSavienotajaLogs::lasitGrafikus(reg::RegKey& r) {
    for (const Grafiks& g : m_grafiki) {
        lasitVertibu(r, g.rezims, [&](const QString& v) {
            const int i = r.readInteger(v);
            // Only the three existing choices are taken; any other stored number leaves the choice
            // as it is.
            if (i >= 0 && i < 3) g.grupa->setItemIndex(i);
        });
        // a text value that is missing reads as empty text
        for (const auto& [vards, lauks] : {std::pair{g.minutesV, g.minutes}, std::pair{g.laiksV, g.laiks}}) {
            // Missing and unreadable texts both end as an empty field, so the 10:00 and 20 set by
            // grafiks() stay only when the registry key itself cannot be opened.
            try {
                lauks->setText(r.valueExists(QLatin1String(vards)) ? r.readString(QLatin1String(vards))
                                                                   : QString());
            } catch (const reg::Error&) {
                lauks->clear();
            }
        }
    }
}

void TSavienotajaLogs::rakstitGrafikus(reg::RegKey& r) {
    for (const Grafiks& g : m_grafiki) {
        // No choice gives -1, which is stored as 0, the choice of never.
        r.writeInteger(QLatin1String(g.rezims), qMax(0, g.grupa->itemIndex()));
        r.writeString(QLatin1String(g.minutesV), g.minutes->text());
        r.writeString(QLatin1String(g.laiksV), g.laiks->text());
    }
}

// Lists the departments whose FLAG_3D is empty or 'F', each row with its ISN as data. The list is
// kept in cmbNodalaIn, where nodala() and the settings find it, so a window has one such list.
QComboBox* TSavienotajaLogs::nodaluSaraksts(QWidget* vecaks) {
    cmbNodalaIn = new QComboBox(vecaks);
    cmbNodalaIn->setObjectName(QStringLiteral("cmbNodalaIn"));
    if (m_vide.c) {
        db::Connection& c = *m_vide.c;
        db::Query q(c,
                    QStringLiteral(
                        "SELECT N_DEPART.ISN, N_DEPART.GNOS FROM N_DEPART WHERE N_DEPART.FLAG_3D IS NULL OR "
                        "N_DEPART.FLAG_3D='F' ORDER BY N_DEPART.GNOS"),
                    &c.shared());
        for (q.open(); !q.eof(); q.next())
            cmbNodalaIn->addItem(q.field(1).asString().left(60), q.field(0).asInt());
    }
    // Qt selects the first row added to an empty list by itself; this undoes it, so no department
    // seems chosen before the settings are read.
    cmbNodalaIn->setCurrentIndex(-1);
    return cmbNodalaIn;
}

// The grid must already belong to a widget, since the label and the list take their parent from
// it. The label goes into the given column and the list into the next.
void TSavienotajaLogs::nodaluRinda(QGridLayout* g, const QString& uzraksts, int rinda, int kolonna) {
    auto* l = new QLabel(uzraksts, g->parentWidget());
    nodaluSaraksts(g->parentWidget());
    l->setBuddy(cmbNodalaIn);
    g->addWidget(l, rinda, kolonna);
    g->addWidget(cmbNodalaIn, rinda, kolonna + 1);
}

QHBoxLayout* TSavienotajaLogs::ieejuPogas(std::initializer_list<IeejasPoga> pogas) {
    auto* rinda = new QHBoxLayout;
    for (const IeejasPoga& p : pogas) {
        auto* b = new QPushButton(p.teksts, tabSutisana);
        b->setObjectName(QLatin1String(p.vards));
        // The entry's function is copied into the handler, because the list of buttons passed in
        // is gone by the time of a click.
        connect(b, &QPushButton::clicked, this, [this, ieeja = p.ieeja] {
            // Saved first, so the entry works with what is on the screen. A save that fails does
            // not hold the entry back.
            SaglabatIestatijumus();
            ieeja();
        });
        rinda->addWidget(b);
        *p.poga = b;
        m_pogas.push_back(b);
    }
    rinda->addStretch();
    rinda->addWidget(btClose);
    pogamTiesibas();
    return rinda;
}

void TSavienotajaLogs::pogamTiesibas() {
    // The right is looked up by the names of the window and the button, so renaming either also
    // changes which right applies.
    for (QPushButton* p : m_pogas)
        p->setEnabled(VarKomandu(m_vide.lietotajs, objectName(), p->objectName()));
}

// The rights are applied again whenever the window is activated, not only when it is built.
void TSavienotajaLogs::activated() {
    pogamTiesibas();
    iestatijumuTiesibas();
}

void TSavienotajaLogs::iestatijumuTiesibas() {
    const bool var = VarRakstit(m_vide.lietotajs, m_iestatijumuVeids, Darbiba::Labot);
    for (const IestatijumuKolonna& k : m_iestatijumi) {
        // A column without a field stands for the department list, here and in the reading and
        // writing below.
        if (!k.lauks) {
            if (cmbNodalaIn) cmbNodalaIn->setEnabled(var);
            continue;
        }
        // A secret that could not be opened stays closed even for a user who may edit the
        // settings.
        k.lauks->setEnabled(var && !m_aizvertas.contains(QLatin1String(k.kolonna)));
    }
}

QLineEdit* TSavienotajaLogs::iestatijumuLauks(QGridLayout* g, const char* vards, const QString& uzraksts,
                                              int rinda, int kolonna, bool slepts) {
    // the label stays unnamed: its wording is what finds its translation
    QLineEdit* e = IestatijumuLauks(g, rinda, kolonna, vards, uzraksts, false);
    if (slepts) e->setEchoMode(QLineEdit::Password);
    return e;
}

// Zero when the window has no department list or nothing is chosen in it.
int TSavienotajaLogs::nodala() const {
    return !cmbNodalaIn || cmbNodalaIn->currentIndex() < 0 ? 0 : cmbNodalaIn->currentData().toInt();
}

void TSavienotajaLogs::iestatitNodalu(int isn) {
    if (!cmbNodalaIn) return;
    // A department no longer in the list is not found, which also leaves nothing chosen.
    cmbNodalaIn->setCurrentIndex(isn > 0 ? cmbNodalaIn->findData(isn) : -1);
}

// The values stand in the order of m_iestatijumi, with the department as its number, so that two
// snapshots can be compared and indexed by column.
QStringList TSavienotajaLogs::iestatijumuVertibas() const {
    QStringList v;
    for (const IestatijumuKolonna& k : m_iestatijumi)
        v << (k.lauks ? k.lauks->text() : QString::number(nodala()));
    return v;
}

void TSavienotajaLogs::lasitIestatijumus(std::vector<IestatijumuKolonna> kolonnas) {
    m_iestatijumi = std::move(kolonnas);
    if (m_vide.c && !m_iestatijumi.empty()) {
        db::Connection& c = *m_vide.c;
        // The column names go into the SQL text as they are, so they must be fixed names from the
        // program. The values are read back by position, which ties the SELECT to the order of
        // m_iestatijumi.
        QStringList kol;
        for (const IestatijumuKolonna& k : m_iestatijumi)
            kol << QLatin1String(k.kolonna);
        db::Query q(c,
                    QStringLiteral("SELECT FIRST 1 ") + kol.join(QStringLiteral(", ")) +
                        QStringLiteral(" FROM N_ISI2"),
                    &c.shared());
        q.open();
        // a key that cannot serve (missing, another installation's) leaves the secrets' fields empty
        // and closed, so no save writes over what is kept under it; the clerk is told which file
        QString atslegasKluda;
        try {
            SagatavotInstalacijasAtslegu(c, false);
        } catch (const core::Error& e) {
            atslegasKluda = e.message();
        }
        m_aizvertas.clear();
        if (!q.eof())
            for (int i = 0; i < int(m_iestatijumi.size()); ++i) {
                const IestatijumuKolonna& k = m_iestatijumi[size_t(i)];
                if (!k.lauks) {
                    iestatitNodalu(q.field(i).asInt());
                    continue;
                }
                const QString t = q.field(i).asString();
                if (!IrSlepenaIestatijumuKolonna(QLatin1String(k.kolonna), QStringLiteral("N_ISI2"))) {
                    k.lauks->setText(t);
                    continue;
                }
                try {
                    // With the key known to be unusable, each secret takes the same path as one
                    // that fails to open. After a first failure the secrets after it are closed
                    // too, and the user gets one message for all of them.
                    if (!atslegasKluda.isEmpty()) throw core::Error(atslegasKluda);
                    k.lauks->setText(AtklatSlepenu(t));
                    k.lauks->setEnabled(true);
                } catch (const core::Error& e) {
                    atslegasKluda = e.message();
                    k.lauks->clear();
                    k.lauks->setEnabled(false);
                    m_aizvertas.insert(QLatin1String(k.kolonna));
                }
            }
        if (!atslegasKluda.isEmpty()) ui::msg().show(atslegasKluda, QString(), ui::Icon::Error);
    }
    // The snapshot is taken after loading, with closed secrets as empty text, so a window that
    // nobody changed writes nothing.
    m_nolasitas = iestatijumuVertibas();
    iestatijumuTiesibas();
}

void TSavienotajaLogs::SaglabatIestatijumus() {
    // the settings stay on screen; the job goes on with them
    (void)rakstitIestatijumus();
}

void TSavienotajaLogs::lasitRegistru() {
    reg::RegKey r;
    if (r.openKey(registraCels(), false)) lasitGrafikus(r);
}

void TSavienotajaLogs::rakstitRegistru() {
    reg::RegKey r;
    if (r.openKey(registraCels(), true)) rakstitGrafikus(r);
}

// The last step of building a window: it finds the fields by searching the children and loads the
// schedules registered so far, so whatever is created later is missed.
void TSavienotajaLogs::pabeigtIzveidi(std::vector<IestatijumuKolonna> kolonnas) {
    // the window's own fields: a date picker's line keeps its own keys
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (e->objectName().startsWith(QLatin1String("ed")) ||
            e->objectName().startsWith(QLatin1String("sh")))
            ui::enterMovesOn(e);
    pgLappuses->setCurrentIndex(0);
    lasitIestatijumus(std::move(kolonnas));
    lasitRegistru();
    TranslateForm(this);
    UzstaditFontu(this);
}

// Being noexcept, it would end the program if an exception got out, so all standard ones are
// caught here.
void TSavienotajaLogs::saglabatAizverot() noexcept {
    try {
        rakstitRegistru();
        SaglabatIestatijumus();
    } catch (const std::exception&) {
        // the end of the program: a settings store that refuses keeps its older values
    }
}

// Returns empty text when the settings were saved or there was nothing to save, otherwise the
// reason. If one value differs from the snapshot, all columns are written except the closed
// secrets.
QString TSavienotajaLogs::rakstitIestatijumus() {
    const QStringList v = iestatijumuVertibas();
    if (!m_vide.c || m_iestatijumi.empty() || v == m_nolasitas) return {};
    QStringList sets;
    for (const IestatijumuKolonna& k : m_iestatijumi)
        if (!m_aizvertas.contains(QLatin1String(k.kolonna))) // a closed secret keeps what is stored
            sets << QLatin1String(k.kolonna) + QStringLiteral(" = :") + QLatin1String(k.kolonna);
    if (sets.isEmpty()) return {};
    try {
        // Asked only after a change was found, so a user without the right can still start entries
        // with untouched settings.
        PrasitTiesibas(m_vide.lietotajs, m_iestatijumuVeids, Darbiba::Labot);
        db::SaveScope s(*m_vide.c);
        db::Query q(*m_vide.c, QStringLiteral("UPDATE N_ISI2 SET ") + sets.join(QStringLiteral(", ")),
                    &s.transaction());
        for (int i = 0; i < int(m_iestatijumi.size()); ++i) {
            const IestatijumuKolonna& k = m_iestatijumi[size_t(i)];
            const QString vards = QString::fromLatin1(k.kolonna);
            // Must skip the same columns as the loop that built the UPDATE, since these have no
            // parameter in it.
            if (m_aizvertas.contains(vards)) continue;
            // Secrets are encoded on the way in, as lasitIestatijumus decodes them on the way out;
            // other values are stored as typed.
            if (!k.lauks)
                q.setParam(vards, nodala());
            else
                q.setParam(vards, IrSlepenaIestatijumuKolonna(vards, QStringLiteral("N_ISI2"))
                                      ? AizsargatSlepenu(*m_vide.c, v[i])
                                      : v[i]);
        }
        q.exec();
        s.commit();
        // Moved on only after the commit, so settings that failed to save still count as changed
        // and are tried again next time.
        m_nolasitas = v;
        return {};
    } catch (const core::Error& e) {
        // An error without words becomes "?", because empty text would tell the caller that the
        // save succeeded.
        return e.message().isEmpty() ? QStringLiteral("?") : e.message();
    }
}
