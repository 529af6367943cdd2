/*
 * Shows years, months and days side by side and lets a user with the right lock or open dates by
 * ticking them. A tick is written to the database at once, and the month ticks are then worked out
 * again from the stored rows. The settings below the lists go another way: activated loads them
 * and closing saves them. m_pilda is raised while code changes the lists, because their signals
 * come for such changes too and would otherwise be taken for the user's ticks and written back.
 * One window exists at a time, reached through GetAtlautasDienas.
 */
#include "service/periodi/AtlautasDienasForm.h"

#include "common/data/Kludas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/logi/TulkotLogu.h"
#include "platform/core/Clock.h"
#include "platform/db/DbError.h"
#include "platform/ui/Busy.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/Messages.h"
#include "service/periodi/AtlautasDienasDati.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// Null while no window exists, so it has to be tested before use.
TAtlautasDienas* AtlautasDienas = nullptr;

namespace {

// The order carries meaning: the row index plus one is the month number used in the queries.
const char* const MenesuNosaukumi[] = {"Janvāris",   "Februāris", "Marts",     "Aprīlis",
                                       "Maijs",      "Jūnijs",    "Jūlijs",    "Augusts",
                                       "Septembris", "Oktobris",  "Novembris", "Decembris"};
// The year of row 0, from which Gads counts: row 5 is 2000. The first filling of the calendar also
// starts here, so it must not be later than 1996, or KalendarsIzveidots would not find its first
// marker date.
constexpr int PirmaisGads = 1995;

QListWidget* Saraksts(QWidget* parent, const char* vards) {
    auto* l = new QListWidget(parent);
    l->setObjectName(QString::fromLatin1(vards));
    return l;
}

} // namespace

TAtlautasDienas::TAtlautasDienas(QWidget* owner, const SesijasVide& s)
    : ui::Form(owner, QStringLiteral("AtlautasDienas")), m_s(s) {
    setWindowTitle(QStringLiteral("Atļautās/Neatļautās dienas"));
    auto* v = new QVBoxLayout(this);
    auto* r = new QGridLayout;
    const auto virsraksts = [&](const char* vards, const char* teksts, QWidget* buddy, int kol) {
        auto* l = new QLabel(QString::fromUtf8(teksts), this);
        l->setObjectName(QString::fromLatin1(vards));
        l->setBuddy(buddy);
        r->addWidget(l, 0, kol);
    };
    Gadi = Saraksts(this, "Gadi");
    Menesi = Saraksts(this, "Menesi");
    Dienas = Saraksts(this, "Dienas");
    virsraksts("Label1", "Gadi :", Gadi, 0);
    virsraksts("Label2", "Mēneši :", Menesi, 1);
    virsraksts("Label3", "Dienas :", Dienas, 2);
    r->addWidget(Gadi, 1, 0);
    r->addWidget(Menesi, 1, 1);
    r->addWidget(Dienas, 1, 2);
    Gadi->setMinimumSize(90, 300);
    Menesi->setMinimumSize(150, 300);
    Dienas->setMinimumSize(90, 300);
    v->addLayout(r, 1);
    auto* zime = new QLabel(QStringLiteral("[X] - Datums aizliegts labošanai"), this);
    zime->setObjectName(QStringLiteral("Label4"));
    v->addWidget(zime);

    auto* dienas = new QHBoxLayout;
    shDienas = new QLineEdit(this);
    shDienas->setObjectName(QStringLiteral("shDienas"));
    shDienas->setToolTip(QStringLiteral("0 - Automātiski nebloķēt"));
    // The validator still lets the field be left empty, so closing checks the text again.
    shDienas->setValidator(new QIntValidator(0, 99999, shDienas));
    shDienas->setMaximumWidth(80);
    auto* dienasTeksts = new QLabel(QStringLiteral("Atļaut koriģēt pēdējās dienas :"), this);
    dienasTeksts->setObjectName(QStringLiteral("Label5"));
    dienasTeksts->setBuddy(shDienas);
    ui::setFieldKind(shDienas, ui::FieldKind::Number);
    ui::enterMovesOn(shDienas);
    dienas->addWidget(dienasTeksts);
    dienas->addWidget(shDienas);
    auto* nozime = new QLabel(QStringLiteral("0 - Automātiski nebloķēt"), this);
    nozime->setObjectName(QStringLiteral("Label6"));
    dienas->addWidget(nozime);
    dienas->addStretch(1);
    v->addLayout(dienas);
    chkAriBloketa = new QCheckBox(QStringLiteral("Ļaut apmaksāt pavadzīmes arī bloķētā periodā"), this);
    chkAriBloketa->setObjectName(QStringLiteral("chkAriBloketa"));
    chkLautPasut = new QCheckBox(QStringLiteral("Ļaut labot pasūtījumu arī bloķētā periodā"), this);
    chkLautPasut->setObjectName(QStringLiteral("chkLautPasut"));
    v->addWidget(chkAriBloketa);
    v->addWidget(chkLautPasut);
    auto* apaksa = new QHBoxLayout;
    apaksa->addStretch(1);
    btClose = new QPushButton(QStringLiteral("Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    btClose->setAutoDefault(false);
    apaksa->addWidget(btClose);
    v->addLayout(apaksa);

    const int sodien = core::today().year();
    // One year past the current one is listed, so dates can be locked ahead. In 2020 that gives
    // 1995 to 2021, 27 rows, with row 25 selected below. Gads needs the years to be consecutive.
    for (int g = PirmaisGads; g <= sodien + 1; ++g)
        Gadi->addItem(QString::number(g));
    for (const char* m : MenesuNosaukumi) {
        auto* i = new QListWidgetItem(QString::fromUtf8(m), Menesi);
        i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
        i->setCheckState(Qt::Unchecked);
    }
    // The first rows are chosen before the signals are connected, so nothing is read from the
    // database yet; created does the first reading.
    Gadi->setCurrentRow(sodien - PirmaisGads);
    Menesi->setCurrentRow(0);

    connect(Gadi, &QListWidget::currentRowChanged, this, [this] {
        if (m_pilda) return;
        // The days go first: for a user with the right this adds the month's missing rows as open,
        // and AtzimetMenesus must count them.
        RaditDienas();
        AtzimetMenesus();
    });
    // The month ticks depend on the year alone, so another month needs only its days read.
    connect(Menesi, &QListWidget::currentRowChanged, this, [this] {
        if (!m_pilda) RaditDienas();
    });
    connect(Menesi, &QListWidget::itemChanged, this, [this](QListWidgetItem* i) {
        if (!m_pilda) MenesisAtzimets(i);
    });
    connect(Dienas, &QListWidget::itemChanged, this, [this](QListWidgetItem* i) {
        if (!m_pilda) DienaAtzimeta(i);
    });
    connect(btClose, &QPushButton::clicked, this, [this] { close(); });
    TranslateForm(this);
}

int TAtlautasDienas::Gads() const {
    // A list without a selection gives row -1, which is taken as the first row; Menesis does the
    // same, so the result is always a usable year and month.
    return PirmaisGads + std::max(0, Gadi->currentRow());
}

int TAtlautasDienas::Menesis() const {
    return 1 + std::max(0, Menesi->currentRow());
}

bool TAtlautasDienas::DrikstLabot() const {
    return VarRakstit(m_s.lietotajs, RakstitajaVeids::PerioduBlokesana, Darbiba::Labot);
}

void TAtlautasDienas::Kluda(const QString& tag, const std::exception& e) {
    // Errors are logged on the session's log connection when it has one, otherwise on the working
    // connection, which then must not be null.
    MyErrorHandle(m_s.zurnals ? *m_s.zurnals : *m_s.c, m_s.lietotajs.LietotajaVards, tag, e);
}

void TAtlautasDienas::created() {
    if (!m_s.c) return;
    // A viewer without the right does not start the filling. It has to come before the lists are
    // read, so that they find the new rows.
    if (DrikstLabot() && !KalendarsIzveidots(*m_s.c)) {
        // the first opening on this database: every date of the years listed gets its open row
        ui::Busy busy;
        try {
            IzveidotDienas(*m_s.c, QDate(PirmaisGads, 1, 1), QDate(core::today().year() + 1, 12, 31));
        } catch (const std::exception& e) {
            // A failed filling is reported and the window still opens; RaditDienas then adds
            // missing rows month by month as they are shown.
            Kluda(QStringLiteral("TAtlautasDienas.FormCreate"), e);
        }
    }
    RaditDienas();
    AtzimetMenesus();
}

void TAtlautasDienas::RaditDienas() {
    if (!m_s.c) return;
    std::vector<std::pair<int, bool>> dienas;
    // If reading fails, `dienas` stays empty and the list is cleared, so the days of another month
    // are not left standing under the new choice.
    try {
        dienas = MenesaDienas(*m_s.c, Gads(), Menesis(), DrikstLabot());
    } catch (const std::exception& e) {
        Kluda(QStringLiteral("TAtlautasDienas.RaditDienas"), e);
    }
    // Taken before clear() loses it. With the 31st chosen, row 30, a move to a month of 28 days is
    // limited to row 27, the 28th.
    const int bija = std::max(0, Dienas->currentRow());
    m_pilda = true;
    Dienas->clear();
    const bool labot = DrikstLabot();
    for (const auto& [d, bloketa] : dienas) {
        auto* i = new QListWidgetItem(QString::number(d), Dienas);
        // Without the checkable flag the tick is still drawn but the user cannot change it, so a
        // viewer sees the locks all the same.
        i->setFlags(labot ? i->flags() | Qt::ItemIsUserCheckable : i->flags() & ~Qt::ItemIsUserCheckable);
        i->setCheckState(bloketa ? Qt::Checked : Qt::Unchecked);
    }
    if (Dienas->count() > 0) Dienas->setCurrentRow(std::min(bija, Dienas->count() - 1));
    m_pilda = false;
}

void TAtlautasDienas::AtzimetMenesus() {
    if (!m_s.c) return;
    const std::array<bool, 12> bloketi = BloketieMenesi(*m_s.c, Gads());
    const bool labot = DrikstLabot();
    // Both setFlags and setCheckState can raise itemChanged, which would end in MenesisAtzimets
    // and store a whole month.
    m_pilda = true;
    for (int m = 0; m < Menesi->count() && m < 12; ++m) {
        QListWidgetItem* i = Menesi->item(m);
        i->setFlags(labot ? i->flags() | Qt::ItemIsUserCheckable : i->flags() & ~Qt::ItemIsUserCheckable);
        i->setCheckState(bloketi[size_t(m)] ? Qt::Checked : Qt::Unchecked);
    }
    m_pilda = false;
}

void TAtlautasDienas::MenesisAtzimets(QListWidgetItem* i) {
    // The month comes from the ticked item, as the current row may still be another month.
    const int menesis = Menesi->row(i) + 1;
    try {
        SaglabatMenesaKarogu(*m_s.c, m_s.lietotajs, Gads(), menesis, i->checkState() == Qt::Checked);
    } catch (const std::exception& e) {
        Kluda(QStringLiteral("TAtlautasDienas.MenesiClickCheck"), e);
    }
    // what is stored, whether the write went through or not
    if (Menesi->currentRow() != menesis - 1) {
        // Held up so that the row change does not read the days here; RaditDienas below reads them
        // once.
        m_pilda = true;
        Menesi->setCurrentRow(menesis - 1);
        m_pilda = false;
    }
    RaditDienas();
    AtzimetMenesus();
}

void TAtlautasDienas::DienaAtzimeta(QListWidgetItem* i) {
    // Row r is day r + 1, which holds because MenesaDienas lists every day of the month from the
    // 1st.
    const QDate d(Gads(), Menesis(), Dienas->row(i) + 1);
    try {
        SaglabatDienasKarogu(*m_s.c, m_s.lietotajs, d, i->checkState() == Qt::Checked);
    } catch (const std::exception& e) {
        Kluda(QStringLiteral("TAtlautasDienas.DienasClickCheck"), e);
        // the list shows what is stored, once the item that asked is no longer in its own signal
        QMetaObject::invokeMethod(
            this, [this] { RaditDienas(); }, Qt::QueuedConnection);
    }
    // One day can change its month's tick: opening a day unticks a locked month, and locking the
    // last open day ticks it. The day list is not rebuilt here, since clear() would delete the
    // item whose signal is still running.
    AtzimetMenesus();
}

void TAtlautasDienas::activated() {
    if (!m_s.c) return;
    // Each run puts the stored values back into the three fields, replacing entries not yet saved.
    const BloketasIestatijumi i = LasitBloketasIestatijumus(*m_s.c);
    shDienas->setText(QString::number(i.dienas));
    chkAriBloketa->setChecked(i.apmaksat);
    chkLautPasut->setChecked(i.pasutijumi);
    const bool labot = DrikstLabot();
    for (QWidget* w : {static_cast<QWidget*>(shDienas), static_cast<QWidget*>(chkAriBloketa),
                       static_cast<QWidget*>(chkLautPasut)})
        w->setEnabled(labot);
}

bool TAtlautasDienas::closing() {
    // Without a connection or the right there is nothing to save, so the fields are not checked
    // either.
    if (!m_s.c || !DrikstLabot()) return true;
    // a days field that is no whole number is refused: storing 0 would switch the automatic lock off
    bool irSkaitlis = false;
    // Empty text and numbers too large for an int both fail here, while " 14 " gives 14.
    const int dienas = shDienas->text().trimmed().toInt(&irSkaitlis);
    if (!irSkaitlis || dienas < 0) {
        ui::msg().show(
            TranslateLine(objectName(), QStringLiteral("FormClose1"),
                          QStringLiteral("Laukā \"Atļaut koriģēt pēdējās dienas\" jāieraksta vesels "
                                         "dienu skaits (0 - automātiski nebloķēt) !!!")),
            QString(), ui::Icon::Warning);
        shDienas->setFocus();
        return false;
    }
    try {
        SaglabatBloketasIestatijumus(*m_s.c, m_s.lietotajs,
                                     {dienas, chkAriBloketa->isChecked(), chkLautPasut->isChecked()});
    } catch (const std::exception& e) {
        // A failed save is reported but does not hold the window open; the values entered are then
        // not stored.
        Kluda(QStringLiteral("TAtlautasDienas.FormClose"), e);
    }
    return true;
}

// `owner` counts only when the window is made; later calls return the same window with the session
// they bring.
TAtlautasDienas* GetAtlautasDienas(QWidget* owner, const SesijasVide& s) {
    if (!AtlautasDienas) {
        AtlautasDienas = new TAtlautasDienas(owner, s);
        // Clears the pointer when the window goes, so the next call makes a new one and does not
        // reach into a destroyed object.
        QObject::connect(AtlautasDienas, &QObject::destroyed, [] { AtlautasDienas = nullptr; });
    } else {
        AtlautasDienas->IestatitSesiju(s);
    }
    return AtlautasDienas;
}
