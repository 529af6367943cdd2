// The goods window's labels, pictures, POS data and label-name dialogs.
#include "Klasifikatori/preces/PrecesUzlimjuLogi.h"
#include "Klasifikatori/preces/E_ComentForm.h"
#include "Klasifikatori/preces/PrecesForm.h"
#include "Klasifikatori/preces/PrecesKomandasDarbs.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/SakumaFaili.h"
#include "common/data/Valodas.h"
#include "common/logi/IzkartojumaFails.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "common/output/Dizainers.h"
#include "common/output/Excelexport.h"
#include "dialogs/KolonnuLogi.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/proc/Proc.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Adds label printing, pictures, POS data and column choice to the goods window, and holds the
// small dialogs these commands open. TPrecesUzlimjuDarbi builds its actions, buttons and two pages
// in its constructor and reaches the window through `w`. Printing starts from the keys marked in
// the list. Editing works on the window's card: the article and label-name commands call
// SagatavotZovadeKarti, test KarteAtverta and move typed text into Karte before their dialog
// opens. Dialogs and pictures change that card in memory, while the label lengths and a group's
// label names go to the database at once.
db::Connection& uzlimjuDb(TMainFormDati& sesija) {
    if (!sesija.ZOVADE_DB) throw core::Error(QStringLiteral("Datu bāze nav pieslēgta"));
    return *sesija.ZOVADE_DB;
}

QLineEdit* uzlLauks(QWidget* w, const char* vards) {
    // On the POS page the object name is also the card column that the field belongs to.
    auto* e = new QLineEdit(w);
    e->setObjectName(QLatin1String(vards));
    return e;
}

QPushButton* uzlPoga(QWidget* w, const char* vards, const QString& teksts) {
    auto* b = new QPushButton(teksts, w);
    b->setObjectName(QLatin1String(vards));
    // A push button in a dialog is auto-default unless told otherwise, and Enter in a text field
    // would then click it.
    b->setAutoDefault(false);
    return b;
}

} // namespace

// ---- extra articles

TPapildusArtikuli::TPapildusArtikuli(QWidget* owner) : ui::Form(owner, QStringLiteral("PapildusArtikuli")) {
    setWindowTitle(QStringLiteral("Zovade papildus kodi/artikuli"));
    auto* l = new QVBoxLayout(this);
    shArtikuliN = new QPlainTextEdit(this);
    shArtikuliN->setObjectName(QStringLiteral("shArtikuliN"));
    l->addWidget(shArtikuliN, 1);
    auto* f = new QFormLayout;
    AVANSA_ARTIK = uzlLauks(this, "AVANSA_ARTIK");
    AVANSA_ARTIK->setMaxLength(16);
    f->addRow(QStringLiteral("Avansa aizvietotājzovade artikuls"), AVANSA_ARTIK);
    l->addLayout(f);
    btClose = uzlPoga(this, "btClose", QStringLiteral("Aizvērt"));
    l->addWidget(btClose);
    // Izvele does not look at the dialog's result, so closing by the window frame keeps the typed
    // articles just as this button does.
    connect(btClose, &QPushButton::clicked, this, &QDialog::accept);
    UzstaditFontu(this);
    TranslateForm(this, false);
}

// Shows the card's articles one per line and, when `labojama`, puts them back in the bar form
// however the dialog was closed. Older text is converted on the way: A and B on two lines go back
// as "|A||B|".
int TPapildusArtikuli::Izvele(PrecesKarte& k, bool labojama, QWidget* popupParent) {
    shArtikuliN->setPlainText(
        PapildusArtikuluRindas(k.t(QStringLiteral("ARTIKULI_N"))).join(QLatin1Char('\n')));
    AVANSA_ARTIK->setText(k.t(QStringLiteral("AVANSA_ARTIK")));
    AVANSA_ARTIK->setReadOnly(!labojama);
    const int r = showModal(popupParent);
    if (labojama) {
        const QString t = shArtikuliN->toPlainText();
        // split() of an empty text yields one empty entry, which would be stored as "||"; the
        // empty list keeps the column empty.
        k.set(QStringLiteral("ARTIKULI_N"),
              PapildusArtikuluTeksts(t.isEmpty() ? QStringList() : t.split(QLatin1Char('\n'))));
        k.set(QStringLiteral("AVANSA_ARTIK"), AVANSA_ARTIK->text());
    }
    return r;
}

// ---- names on labels and shelf labels

TPapNosaukumiUzlim::TPapNosaukumiUzlim(QWidget* owner)
    : ui::Form(owner, QStringLiteral("PapNosaukumiUzlim")) {
    setWindowTitle(QStringLiteral("Papildus nosaukumi uzlīmēs un plauktu zīmēs"));
    auto* l = new QVBoxLayout(this);
    // Builds one group, called for labels and again for shelf labels. The pointers come by
    // reference, so the members are set here for Izvele, the copy button and the event filter to
    // use.
    const auto grupa = [this, l](const QString& virsraksts, QLineEdit*& r1, QLineEdit*& r2, QLineEdit*& maks,
                                 const char* v1, const char* v2, const char* vm) {
        auto* g = new QGroupBox(virsraksts, this);
        auto* f = new QFormLayout(g);
        r1 = uzlLauks(g, v1);
        r2 = uzlLauks(g, v2);
        maks = uzlLauks(g, vm);
        // The third box holds a length and not a name, so it is left out of this limit.
        for (QLineEdit* e : {r1, r2})
            e->setMaxLength(240);
        f->addRow(QStringLiteral("1. rinda"), r1);
        f->addRow(QStringLiteral("2. rinda"), r2);
        f->addRow(QStringLiteral("MAX garums :"), maks);
        l->addWidget(g);
    };
    grupa(QStringLiteral("Prečes nosaukumi uzlīmēs"), UZLIME1, UZLIME2, shUzlimeMax, "UZLIME1", "UZLIME2",
          "shUzlimeMax");
    grupa(QStringLiteral("Zovade nosaukumi plauktu zīmēs"), PLZIME1, PLZIME2, shPLZimeMax, "PLZIME1",
          "PLZIME2", "shPLZimeMax");
    auto* f = new QFormLayout;
    MERV_UZLIME = uzlLauks(this, "MERV_UZLIME");
    MERV_UZLIME->setMaxLength(60);
    f->addRow(QStringLiteral("Mērv.plauktu zīmē/uzlīmē/akciju plakātā/Web"), MERV_UZLIME);
    l->addLayout(f);
    auto* pogas = new QHBoxLayout;
    BitBtn1 = uzlPoga(this, "BitBtn1", QStringLiteral("Kopēt no pilnā nosaukuma"));
    btClose = uzlPoga(this, "btClose", QStringLiteral("Aizvērt"));
    pogas->addWidget(BitBtn1);
    pogas->addWidget(btClose);
    l->addLayout(pogas);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    // The flag is set before accept() ends the modal loop, because Izvele reads it as soon as
    // showModal returns.
    connect(btClose, &QPushButton::clicked, this, [this] {
        m_aizvertsArPogu = true;
        accept();
    });
    // Just the first lines are watched: the length limit applies to them, and the rest of a name
    // goes to the second line.
    UZLIME1->installEventFilter(this);
    PLZIME1->installEventFilter(this);
    UzstaditFontu(this);
    TranslateForm(this, false);
}

// Loads the card's label names and the stored lengths, shows the dialog and writes back in three
// parts with different conditions: the four names, the unit text and the two lengths.
int TPapNosaukumiUzlim::Izvele(db::Connection& c, PrecesKarte& k, bool labojama, QWidget* popupParent) {
    const UzlimjuGarumi bija = LasitUzlimjuGarumus(c);
    shUzlimeMax->setText(QString::number(bija.uzlime));
    shPLZimeMax->setText(QString::number(bija.plZime));
    // Columns and fields are paired by index, for loading here and for storing below, so both
    // arrays must keep the same order.
    const char* const kol[4] = {"GNOSUZLIME1", "GNOSUZLIME2", "GNOSPLZIME1", "GNOSPLZIME2"};
    QLineEdit* const lauki[4] = {UZLIME1, UZLIME2, PLZIME1, PLZIME2};
    for (int i = 0; i < 4; ++i)
        lauki[i]->setText(k.t(QLatin1String(kol[i])));
    MERV_UZLIME->setText(k.t(QStringLiteral("MERV_UZLIME")));
    MERV_UZLIME->setReadOnly(!labojama);
    // Kept for BitBtn1Click, which splits the full name as the card held it when the dialog
    // opened.
    m_nosaukums = k.t(QStringLiteral("GNOS"));
    // The dialog is kept and shown again, so a flag left from the previous showing has to be
    // cleared.
    m_aizvertsArPogu = false;
    const int r = showModal(popupParent);
    if (labojama) {
        // The four names reach the card only after the Close button; leaving by Esc or the window
        // frame discards them. MERV_UZLIME below is taken over either way.
        if (m_aizvertsArPogu)
            for (int i = 0; i < 4; ++i)
                k.set(QLatin1String(kol[i]), lauki[i]->text());
        k.set(QStringLiteral("MERV_UZLIME"), MERV_UZLIME->text());
    }
    // The lengths belong to N_ISI2 and not to the goods item, so they are stored at once, whatever
    // `labojama` says. A failed write is shown as a message and the names already put on the card
    // stay there.
    try {
        SaglabatUzlimjuGarumus(c, bija,
                               {GarumsNoTeksta(shUzlimeMax->text()), GarumsNoTeksta(shPLZimeMax->text())});
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
    }
    return r;
}

// Splits the full name by the lengths now in the boxes, stored or not, and replaces what the lines
// held. Each pair depends on its own box: "abc" for labels and "30" for shelf labels fills just
// the shelf-label lines.
void TPapNosaukumiUzlim::BitBtn1Click() {
    bool ok = false;
    const int u = shUzlimeMax->text().trimmed().toInt(&ok);
    if (ok) {
        const QStringList r = NosaukumaRindas(m_nosaukums, u);
        UZLIME1->setText(r[0]);
        UZLIME2->setText(r[1]);
    }
    const int p = shPLZimeMax->text().trimmed().toInt(&ok);
    if (ok) {
        const QStringList r = NosaukumaRindas(m_nosaukums, p);
        PLZIME1->setText(r[0]);
        PLZIME2->setText(r[1]);
    }
}

bool TPapNosaukumiUzlim::eventFilter(QObject* o, QEvent* e) {
    // The text is measured before the key takes effect. With a maximum of 20, the key typed at 19
    // characters passes silently and the one typed at 20 brings the message.
    if (e->type() == QEvent::KeyPress && (o == UZLIME1 || o == PLZIME1)) {
        const bool uzlime = o == UZLIME1;
        bool ok = false;
        const int maks = (uzlime ? shUzlimeMax : shPLZimeMax)->text().trimmed().toInt(&ok);
        // the key is still taken
        if (ok && static_cast<QLineEdit*>(o)->text().size() >= maks)
            ui::msg().show(
                uzlime ? TranslateLine(QStringLiteral("PapNosaukumiUzlim"), QStringLiteral("UZLIME1KeyPress"),
                                       QStringLiteral("Uzlīmes 1. rindas garums pārsniedz pieļaujamo !!!"))
                       : TranslateLine(
                             QStringLiteral("PapNosaukumiUzlim"), QStringLiteral("PLZIME1KeyPress"),
                             QStringLiteral("Plauktu zīmes 1. rindas garums pārsniedz pieļaujamo !!!")));
    }
    return ui::Form::eventFilter(o, e);
}

// ---- label count

TTECLabelSkaits::TTECLabelSkaits(QWidget* owner) : ui::Form(owner, QStringLiteral("TECLabelSkaits")) {
    setWindowTitle(QStringLiteral("Uzlīmju skaits"));
    auto* f = new QFormLayout(this);
    shLabelCount = uzlLauks(this, "shLabelCount");
    // One label is the usual answer and also what Skaits falls back to.
    shLabelCount->setText(QStringLiteral("1"));
    f->addRow(QStringLiteral("Uzlīmju skaits"), shLabelCount);
    shLabelCount->installEventFilter(this);
    UzstaditFontu(this);
    TranslateForm(this, false);
}

// "12" gives 12; an empty field or "x" gives 1.
int TTECLabelSkaits::Skaits() const {
    bool ok = false;
    const int n = shLabelCount->text().trimmed().toInt(&ok);
    return ok ? n : 1;
}

bool TTECLabelSkaits::eventFilter(QObject* o, QEvent* e) {
    if (o == shLabelCount) {
        // The event is cast to a key event only after its type has been tested, so the order
        // inside the && matters.
        const bool enter =
            e->type() == QEvent::KeyPress && (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Return ||
                                              static_cast<QKeyEvent*>(e)->key() == Qt::Key_Enter);
        // leaving the field closes; another window taking the focus does not
        const bool izeja = e->type() == QEvent::FocusOut &&
                           static_cast<QFocusEvent*>(e)->reason() != Qt::ActiveWindowFocusReason &&
                           static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason;
        if (enter || izeja) {
            accept();
            // Enter is used up here, so the dialog does not handle it a second time. A focus-out
            // goes on to the field, which needs it for its own state.
            if (enter) return true;
        }
    }
    return ui::Form::eventFilter(o, e);
}

// The dialog's result is not passed on: Esc also returns the number in the field, so a caller
// cannot tell a cancelled question from an answered one.
int JautatUzlimjuSkaitu(QWidget* owner) {
    TTECLabelSkaits d(owner);
    d.showModal(owner);
    return d.Skaits();
}

// ---- the window's commands

TPrecesUzlimjuDarbi::TPrecesUzlimjuDarbi(Tn_klprec* logs) : QObject(logs), w(logs) {
    // The window is the QObject parent, so this object lives until the window is destroyed and the
    // captured `this` in the connections stays valid as long.
    setObjectName(QStringLiteral("PrecesUzlimjuDarbi"));
    // With a menu the action becomes a menu entry; without one it is added to the widget itself,
    // which is what the grid's context menu is made from.
    const auto darbiba = [](QWidget* kur, QMenu* m, const char* vards, const QString& teksts) {
        auto* a = new QAction(teksts, kur);
        a->setObjectName(QLatin1String(vards));
        if (m)
            m->addAction(a);
        else
            kur->addAction(a);
        return a;
    };
    QWidget* g = w->grdN_KLPREC;
    // With this policy Qt builds the context menu from the grid's own actions, in the order they
    // are added below.
    g->setContextMenuPolicy(Qt::ActionsContextMenu);
    Druktplauktuzmi1 = darbiba(g, nullptr, "Druktplauktuzmi1", QStringLiteral("Drukāt plauktu zīmi"));
    Druktuzlmi1 = darbiba(g, nullptr, "Druktuzlmi1", QStringLiteral("Drukāt etiķetes"));
    Brvsplauktuzmes1 = darbiba(g, nullptr, "Brvsplauktuzmes1", QStringLiteral("Brīvās plauktu zīmes"));
    DruktatietesuzTECprintera1 =
        darbiba(g, nullptr, "DruktatietesuzTECprintera1", QStringLiteral("Drukāt atiķetes uz TEC printera"));
    connect(Druktplauktuzmi1, &QAction::triggered, this, [this] { Druktplauktuzmi1Click(); });
    connect(Druktuzlmi1, &QAction::triggered, this, [this] { Druktuzlmi1Click(); });
    connect(Brvsplauktuzmes1, &QAction::triggered, this, [this] { Brvsplauktuzmes1Click(); });
    connect(DruktatietesuzTECprintera1, &QAction::triggered, this,
            [this] { DruktatietesuzTECprintera1Click(); });

    // The window's layout must already have its menu bar at this point; the result is used without
    // a test.
    auto* izvelne = qobject_cast<QMenuBar*>(w->layout()->menuBar());
    QMenu* imports = nullptr;
    // The menu is found by its caption. If the caption is changed where the window builds it,
    // change it here too, or a second menu is added.
    for (QAction* a : izvelne->actions())
        if (a->menu() && a->text() == QLatin1String("Datu imports/eksports")) imports = a->menu();
    if (!imports) imports = izvelne->addMenu(QStringLiteral("Datu imports/eksports"));
    PreugrupaipieirtUzlmjuunplauktuzmjunosaukumus1 =
        darbiba(w, imports, "PreugrupaipieirtUzlmjuunplauktuzmjunosaukumus1",
                QStringLiteral("Preču grupai piešķirt Uzlīmju un plauktu zīmju nosaukumus"));
    connect(PreugrupaipieirtUzlmjuunplauktuzmjunosaukumus1, &QAction::triggered, this,
            [this] { PreugrupaipieirtUzlmjuunplauktuzmjunosaukumus1Click(); });

    // the card's data tab: extra articles and label names
    auto* dl = qobject_cast<QBoxLayout*>(w->tabDati->layout());
    auto* pogas = new QHBoxLayout;
    btPapildusArtikuli = uzlPoga(w->tabDati, "btPapildusArtikuli", QStringLiteral("Papildus artikuli"));
    btNosaukUzlimes = uzlPoga(w->tabDati, "btNosaukUzlimes", QStringLiteral("Nosauk.uzlīmēs"));
    pogas->addWidget(btPapildusArtikuli);
    pogas->addWidget(btNosaukUzlimes);
    pogas->addStretch(1);
    // Puts the row directly above the save button. If that button were not in this layout, indexOf
    // would give -1 and the row would go to the end.
    dl->insertLayout(dl->indexOf(w->btSaveDati), pogas);
    connect(btPapildusArtikuli, &QPushButton::clicked, this, [this] { btPapildusArtikuliClick(); });
    connect(btNosaukUzlimes, &QPushButton::clicked, this, [this] { btNosaukUzlimesClick(); });

    btKolonnasRadit = uzlPoga(w->tabSaraksts, "btKolonnasRadit", QStringLiteral("Kolonnas"));
    btKolonnasRadit->setToolTip(QStringLiteral("Atlasīt parādāmos laukus"));
    // beside the list's search buttons, before the row's closing stretch
    for (int i = 0; i < w->tabSaraksts->layout()->count(); ++i)
        if (auto* rinda = qobject_cast<QBoxLayout*>(w->tabSaraksts->layout()->itemAt(i)->layout());
            rinda && rinda->indexOf(w->btFiltrs) >= 0) {
            rinda->insertWidget(rinda->count() - 1, btKolonnasRadit);
            break;
        }
    connect(btKolonnasRadit, &QPushButton::clicked, this, [this] { btKolonnasRaditClick(); });

    // Both pages must exist before the connection below, which compares the current page with
    // them.
    veidotWeb();
    veidotPos();
    // The two pages are filled when they are opened. The card is prepared before the pictures are
    // drawn, as raditAttelu reads KarteAtverta and Karte; tabPOSDatiShow prepares it itself.
    connect(w->Lappuses, &QTabWidget::currentChanged, this, [this](int i) {
        QWidget* c = w->Lappuses->widget(i);
        if (c == tabWeb) {
            w->SagatavotZovadeKarti();
            RaditBildes();
        }
        if (c == tabPOSDati) tabPOSDatiShow();
    });
}

// The printing commands take their goods from here, from the marks in the list and not from the
// open card.
std::vector<qint64> TPrecesUzlimjuDarbi::iezimetas() const {
    return w->grdN_KLPREC->markedKeys();
}

// The QR file holds the last goods item's seventh article.
void TPrecesUzlimjuDarbi::rakstitQr(const std::vector<qint64>& preces) {
    // Without goods the file in the report folder is left as it is.
    if (preces.empty()) return;
    QRKodsBitmap(PedejaisQrArtikuls(uzlimjuDb(w->Sesija), preces), 8,
                 QDir(w->Sesija.AtskaisuKatalogs).filePath(QStringLiteral("QR_Code.bmp")));
}

// Shelf labels, labels and free shelf labels through the designer.
void TPrecesUzlimjuDarbi::drukatDizainera(const QString& izkartojums, int kopijas, bool qrFails) {
    // Shared end of three print commands. The marks are read anew here, so callers test only that
    // there are some.
    const std::vector<qint64> preces = iezimetas();
    const UzlimjuVaicajums dati = PrecuUzlimjuDati(*w->Sesija.ZOVADE_DB, w->Sesija.LietotajaDati(), preces);
    // Written before the report starts. Brvsplauktuzmes1Click passes false because it has already
    // written the file itself.
    if (qrFails) rakstitQr(preces);
    QRDesignReport(*w->Sesija.ZOVADE_DB, dati, nullptr, kopijas, true, 0, 0, izkartojums, QString(), false,
                   [](const QString& t) { ui::msg().show(t); });
}

namespace {
// The three designer commands share this text, stored under another window's translation key.
QString navIezimetu() {
    return TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("btPrintBrivPlZimeClick"),
                         QStringLiteral("Nav iezīmētas zovade, kam drukāt !!!"));
}
} // namespace

// Prints shelf labels in one of two ways, by the PL_ZIMES_TIPS setting: 0 goes to the designer
// with a layout, any other value to CallAlternartPlZimes. The QR file is written for the designer
// way alone.
void TPrecesUzlimjuDarbi::Druktplauktuzmi1Click() {
    PrecesKomandasDarbs(w->Sesija, "Druktplauktuzmi1Click", [this] {
        const std::vector<qint64> preces = iezimetas();
        if (preces.empty()) return ui::msg().show(navIezimetu());
        if (w->Sesija.PL_ZIMES_TIPS != 0)
            return CallAlternartPlZimes(
                *w->Sesija.ZOVADE_DB, w->Sesija.FirmasDati(),
                PrecuUzlimjuDati(*w->Sesija.ZOVADE_DB, w->Sesija.LietotajaDati(), preces), 7, 1,
                [](const QString& t) { ui::msg().show(t); });
        // An empty path means there is no layout to print with, and the command ends quietly.
        const QString izk = IzkartojumaFails(QStringLiteral("PlauktuZimes.qr2"));
        if (izk.isEmpty()) return;
        drukatDizainera(izk, 1, true);
    });
}

// Like the shelf-label command, but with its own layout, no alternative way of printing and no QR
// file.
void TPrecesUzlimjuDarbi::Druktuzlmi1Click() {
    PrecesKomandasDarbs(w->Sesija, "Druktuzlmi1Click", [this] {
        if (iezimetas().empty()) return ui::msg().show(navIezimetu());
        const QString izk = IzkartojumaFails(QStringLiteral("Etiketes.qr2"));
        if (izk.isEmpty()) return;
        drukatDizainera(izk, 1, false);
    });
}

void TPrecesUzlimjuDarbi::Brvsplauktuzmes1Click() {
    PrecesKomandasDarbs(w->Sesija, "Brvsplauktuzmes1Click", [this] {
        // The count is asked before the marks are tested, so the question appears even when
        // nothing is marked.
        const int kopijas = JautatUzlimjuSkaitu(w);
        if (iezimetas().empty()) return ui::msg().show(navIezimetu());
        // The QR file is written before the layout is chosen; cancelling the file dialog prints
        // nothing, but the file is already new.
        rakstitQr(iezimetas());
        const QString izk = ui::files().openFile(QStringLiteral("Kur atrodas plauktu zīmes/uzlīmes fails ?"),
                                                 QStringLiteral("QR2 faili (*.qr2 *.QR2)"), SakumaMape());
        if (izk.isEmpty()) return;
        drukatDizainera(izk, kopijas, false);
    });
}

// Runs the whole TEC path: marked keys, count, goods from the database, settings, file and
// program. The count is not turned into repeated lines; it goes into the third field of each goods
// item's single line.
void TPrecesUzlimjuDarbi::DruktatietesuzTECprintera1Click() {
    PrecesKomandasDarbs(w->Sesija, "DruktatietesuzTECprintera1Click", [this] {
        const std::vector<qint64> preces = iezimetas();
        if (preces.empty())
            return ui::msg().show(
                TranslateLine(QStringLiteral("n_klprec"), QStringLiteral("DrukatTec1"),
                              QStringLiteral("Nav iezīmētas zovade, kam drukāt uzlīmes zīmes !!!")));
        const int kopijas = JautatUzlimjuSkaitu(w);
        DrukatTecUzlimes(TecPreces(uzlimjuDb(w->Sesija), preces), kopijas, LasitTecIestatijumus());
    });
}

void TPrecesUzlimjuDarbi::PreugrupaipieirtUzlmjuunplauktuzmjunosaukumus1Click() {
    // Without the right to edit goods the command does nothing, not even ask. The data side checks
    // the user's rights again before it writes.
    if (!w->TiesLabotZovade) return;
    // No is the preselected answer, since the command changes many goods at once.
    if (ui::msg().ask(TranslateLine(QStringLiteral("n_klprec"), QStringLiteral("PrecuGrupaPieUzlimesQ1"),
                                    QStringLiteral("Vai tiešām vēlaties šai preču grupai piešķirt uzlīmju un "
                                                   "plauktu zīmju nosaukumus ?")),
                      QStringLiteral("PLAUKTU ZĪMES"), ui::Yes | ui::No, ui::No) != ui::Yes)
        return;
    PrecesKomandasDarbs(w->Sesija, "PreugrupaipieirtUzlmjuunplauktuzmjunosaukumus1Click", [this] {
        const qint64 grupa = w->GrupasAtslega();
        // A key of 0 or less is no group, so the update is refused before the database is touched.
        if (grupa <= 0) throw core::Error(QStringLiteral("Nav izvēlēta preču grupa !!!"));
        PieskirtGrupasUzlimjuNosaukumus(uzlimjuDb(w->Sesija), w->Sesija.LietotajaDati(), grupa);
        ui::msg().show(TranslateLine(QStringLiteral("n_klprec"), QStringLiteral("PrecuGrupaPieUzlimes1"),
                                     QStringLiteral("Process veikts !!!")));
    });
}

// Text travels from the card's field to the card, through the dialog and back to the field. Both
// copies have to agree, because what is typed in the field is taken over into the card here and
// would otherwise undo the dialog's change.
void TPrecesUzlimjuDarbi::btPapildusArtikuliClick() {
    PrecesKomandasDarbs(w->Sesija, "btPapildusArtikuliClick", [this] {
        w->SagatavotZovadeKarti();
        if (!w->KarteAtverta) return; // no goods item to show
        QLineEdit* lauks = w->KartesLauki.value(QStringLiteral("ARTIKULI_N"));
        // the card's own field holds what was typed there
        if (lauks) w->Karte.set(QStringLiteral("ARTIKULI_N"), lauks->text());
        // Made on first use with the window as parent, then reused; Izvele fills it from the card
        // at each showing.
        if (!PapildusArtikuli) PapildusArtikuli = new TPapildusArtikuli(w);
        PapildusArtikuli->Izvele(w->Karte, true, w);
        // Without this the field would still show the old articles, and the next opening would put
        // them back on the card.
        if (lauks) lauks->setText(w->Karte.t(QStringLiteral("ARTIKULI_N")));
    });
}

void TPrecesUzlimjuDarbi::btNosaukUzlimesClick() {
    PrecesKomandasDarbs(w->Sesija, "btNosaukUzlimesClick", [this] {
        w->SagatavotZovadeKarti();
        if (!w->KarteAtverta) return;
        // The name typed on the card goes in first, so that the dialog's copy button splits the
        // current name and not the last loaded one.
        if (QLineEdit* g = w->KartesLauki.value(QStringLiteral("GNOS")))
            w->Karte.set(QStringLiteral("GNOS"), g->text());
        if (!PapNosaukumiUzlim) PapNosaukumiUzlim = new TPapNosaukumiUzlim(w);
        PapNosaukumiUzlim->Izvele(uzlimjuDb(w->Sesija), w->Karte, true, w);
    });
}

// ---- pictures

void TPrecesUzlimjuDarbi::veidotWeb() {
    // Builds the picture page with ten labels. Image is indexed from 0, while slots, object names
    // and captions count from 1, so slot 3 is Image[2].
    tabWeb = new QWidget(w->Lappuses);
    tabWeb->setObjectName(QStringLiteral("tabWeb"));
    w->Lappuses->addTab(tabWeb, QStringLiteral("Web"));
    auto* l = new QVBoxLayout(tabWeb);
    pgAttels = new QTabWidget(tabWeb);
    pgAttels->setObjectName(QStringLiteral("pgAttels"));
    for (int i = 0; i < 10; ++i) {
        Image[i] = new QLabel(pgAttels);
        Image[i]->setObjectName(QStringLiteral("Image%1").arg(i + 1));
        Image[i]->setAlignment(Qt::AlignCenter);
        Image[i]->setMinimumSize(140, 140);
        // the picture is scaled to the page, the page never to the picture
        Image[i]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        // A QLabel has no click signal, so mouse releases are caught in eventFilter.
        Image[i]->installEventFilter(this);
        pgAttels->addTab(Image[i], QStringLiteral("%1. attēls").arg(i + 1));
    }
    l->addWidget(pgAttels, 1);
    auto* pogas = new QHBoxLayout;
    MaxBilde = uzlPoga(tabWeb, "MaxBilde", QStringLiteral("Attēls MAX"));
    btE_Koment = uzlPoga(tabWeb, "btE_Koment", QStringLiteral("E-komentārs, META un citi dati"));
    pogas->addWidget(MaxBilde);
    pogas->addWidget(btE_Koment);
    pogas->addStretch(1);
    l->addLayout(pogas);
    connect(MaxBilde, &QPushButton::clicked, this, [this] { MaxBildeClick(); });
    connect(btE_Koment, &QPushButton::clicked, this, [this] { btE_KomentClick(); });
}

void TPrecesUzlimjuDarbi::btE_KomentClick() {
    // The card is not prepared here, just tested: without an open card the user gets a message in
    // place of the dialog.
    if (!w->KarteAtverta)
        return ui::msg().show(TranslateLine(QStringLiteral("n_klprec"), QStringLiteral("AddBilde1"),
                                            QStringLiteral("Ieraksts neatrodas labošanas/jauns režīmā !!!")));
    // made once, on first use, and kept with the goods window
    // the copy looks at the seventh article as the card shows it now
    if (QLineEdit* a7 = w->KartesLauki.value(QStringLiteral("ARTIKULS7")))
        w->Karte.set(QStringLiteral("ARTIKULS7"), a7->text());
    if (!E_Coment) E_Coment = new TE_Coment(w, w->Sesija);
    // Set at each showing, as the dialog works directly on the window's card and not on a copy.
    E_Coment->Karte = &w->Karte;
    E_Coment->showModal(w);
}

// A released mouse button on picture i opens the file choice for slot i + 1. The event is not used
// up and goes on to the label.
bool TPrecesUzlimjuDarbi::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease)
        for (int i = 0; i < 10; ++i)
            if (o == Image[i]) AddBilde(i + 1);
    return QObject::eventFilter(o, e);
}

void TPrecesUzlimjuDarbi::raditAttelu(int nr) {
    QLabel* l = Image[nr - 1];
    // Cleared first, so an empty slot or bytes that cannot be decoded leave a blank page and not
    // the previous goods item's picture.
    l->clear();
    const QByteArray dati = w->KarteAtverta ? w->Karte.v(AttelaKolonna(nr)).toBytes() : QByteArray();
    QPixmap p;
    if (dati.isEmpty() || !p.loadFromData(dati)) return;
    // The box is at least 200 by 200, because a page not laid out yet can be very small. A label
    // of 300 by 100 gives a box of 300 by 200, and a picture of 1000 by 500 becomes 300 by 150 in
    // it.
    l->setPixmap(
        p.scaled(l->size().expandedTo(QSize(200, 200)), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// Redraws all ten slots, including the empty ones, so nothing of the card shown before remains.
void TPrecesUzlimjuDarbi::RaditBildes() {
    for (int nr = 1; nr <= 10; ++nr)
        raditAttelu(nr);
}

// Puts a chosen file into slot `nr`, 1 to 10. The picture goes onto the card and reaches the
// database with the card's save.
void TPrecesUzlimjuDarbi::AddBilde(int nr) {
    if (!w->KarteAtverta)
        return ui::msg().show(TranslateLine(QStringLiteral("n_klprec"), QStringLiteral("AddBilde1"),
                                            QStringLiteral("Ieraksts neatrodas labošanas/jauns režīmā !!!")));
    const QString fails = ui::files().openFile(
        QStringLiteral("Kur atrodas zovade attēla fails ?"),
        QStringLiteral("PNG faili (*.png *.PNG);;JPG faili (*.jpg *.JPG *.jpeg)"), QString());
    if (fails.isEmpty()) return;
    PrecesKomandasDarbs(w->Sesija, "AddBilde", [&] {
        // The file is read before set() is called, so an unreadable file throws and the slot keeps
        // its old picture.
        w->Karte.set(AttelaKolonna(nr), AttelsNoFaila(fails));
        raditAttelu(nr);
    });
}

// Writes the picture of the current page to a JPEG file and opens it with the system's program,
// whatever format the card holds it in.
void TPrecesUzlimjuDarbi::MaxBildeClick() {
    PrecesKomandasDarbs(w->Sesija, "MaxBildeClick", [this] {
        const QString mape = DokumentuIzvade::Katalogs();
        // Page 0 is slot 1.
        const int nr = pgAttels->currentIndex() + 1;
        const QByteArray dati = w->KarteAtverta ? w->Karte.v(AttelaKolonna(nr)).toBytes() : QByteArray();
        // The name depends on the goods key alone, so another slot of the same goods item
        // overwrites the file. Without an open card the data is empty, the write returns false and
        // the message below appears.
        const QString fails = LielaAttelaFails(mape, w->KarteAtverta ? w->Karte.isn() : 0);
        if (!RakstitLieluAttelu(dati, fails))
            return ui::msg().show(TranslateLine(QStringLiteral("n_klprec"), QStringLiteral("MaxBildeClick"),
                                                QStringLiteral("Nav attēla, ko parādīt !!!")));
        if (!proc::openFile(fails)) throw core::Error(QStringLiteral("Attēlu nevar atvērt: %1").arg(fails));
    });
}

// ---- POS data

void TPrecesUzlimjuDarbi::veidotPos() {
    // Builds the POS page: the POS fields on the left, the accounts on the right and the save
    // button below.
    tabPOSDati = new QWidget(w->Lappuses);
    tabPOSDati->setObjectName(QStringLiteral("tabPOSDati"));
    w->Lappuses->addTab(tabPOSDati, QStringLiteral("POS u.c."));
    auto* l = new QVBoxLayout(tabPOSDati);
    auto* pos = new QGroupBox(QStringLiteral("Dati POS sisēmai"), tabPOSDati);
    auto* f = new QFormLayout(pos);
    // the card's own fields: filled and read with the rest of the card
    const auto lauks = [this](QWidget* kur, const char* kol) {
        QLineEdit* e = uzlLauks(kur, kol);
        w->KartesLauki.insert(QLatin1String(kol), e);
        return e;
    };
    // The same for check boxes, which the card keeps in a map of their own.
    const auto pazime = [this](QWidget* kur, const char* kol, const QString& teksts) {
        auto* b = new QCheckBox(teksts, kur);
        b->setObjectName(QLatin1String(kol));
        w->KartesPazimes.insert(QLatin1String(kol), b);
        return b;
    };
    f->addRow(QStringLiteral("Daudz.no kura maina cenu :"), lauks(pos, "POS2CENASDAUDZ"));
    f->addRow(QStringLiteral("Cenas Nr šim daudzumam :"), lauks(pos, "POS2CENASNR"));
    f->addRow(pazime(pos, "VIRTUVPRINT", QStringLiteral("Arī uz virtuves printeri")));
    f->addRow(QStringLiteral("Priekšapm. kartes kods :"), lauks(pos, "PREPAIDCODE"));
    f->addRow(pazime(pos, "IMPPOSCENA0", QStringLiteral("Importā cena=0")));
    f->addRow(QStringLiteral("Paziņojums POS logā :"), lauks(pos, "POS_WARNING"));
    f->addRow(QStringLiteral("POS atlaide"), lauks(pos, "POSATLAIDE"));
    auto* periods = new QHBoxLayout;
    // The two dates are in neither map, so tabPOSDatiShow fills them and btSavePOSClick reads
    // them.
    dtPosNo = new QDateEdit(pos);
    dtPosNo->setObjectName(QStringLiteral("dtPosNo"));
    dtPosLidz = new QDateEdit(pos);
    dtPosLidz->setObjectName(QStringLiteral("dtPosLidz"));
    for (QDateEdit* d : {dtPosNo, dtPosLidz}) {
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        d->setCalendarPopup(true);
        periods->addWidget(d);
    }
    f->addRow(QStringLiteral("periods"), periods);
    f->addRow(QStringLiteral("POS kategorija"), lauks(pos, "POS_KATEGORIJA"));
    // the POS data and the accounts side by side: the tab stays low enough for a small screen
    auto* abi = new QHBoxLayout;
    l->addLayout(abi);
    abi->addWidget(pos, 0, Qt::AlignTop);

    auto* konti = new QGroupBox(tabPOSDati);
    auto* g = new QGridLayout(konti);
    g->addWidget(new QLabel(QStringLiteral("Debets"), konti), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Kredīts"), konti), 0, 2);
    g->addWidget(new QLabel(QStringLiteral("PVN"), konti), 0, 3);
    // One row of the accounts table: caption, then the debit, credit and VAT columns. A nullptr
    // leaves its cell empty, and a row with three of them is a heading for the rows below it.
    struct KontuRinda {
        const char* teksts;
        const char* kol[3];
    };
    const KontuRinda rindas[] = {
        {"Saņemšana :", {"SANEM_D", "SANEM_K", "SANEM_PVN"}},
        {"Pārvietošana :", {"PARV_D", "PARV_K", nullptr}},
        {"Izrakstīšana (pašizmaksa) :", {"IZR_IEP_D", "IZR_IEP_K", nullptr}},
        {"Izrakstīšana (pārd.cenās) :", {"IZR_PARD_D", "IZR_PARD_K", "IZR_PARD_PVN"}},
        {"Atgriešana piegād. :", {"ATGR_PIEG_D", "ATGR_PIEG_K", "ATGR_PIEG_PVN"}},
        {"Atgriešana no pirc.:", {"ATGR_IZR_D", "ATGR_IZR_K", "ATGR_IZR_PVN"}},
        {"Atgr.no pirc.pašizm:", {"ATGR_IEP_D", "ATGR_IEP_K", nullptr}},
        {"Ārzemju piegādātāji :", {nullptr, nullptr, nullptr}},
        {"Saņemšana :", {"SANEM_D_ARZ", "SANEM_K_ARZ", "SANEM_PVN_ARZ"}},
        {"Izrakstīšana (pārd.c.) :", {"IZR_PARD_D_ARZ", "IZR_PARD_K_ARZ", "IZR_PARD_PVN_ARZ"}},
        {"Privātpersonas :", {nullptr, nullptr, nullptr}},
        {"Saņemšana :", {"SANEM_D_PERS", "SANEM_K_PERS", "SANEM_PVN_PERS"}},
        {"Izr.(pārd.c.) :", {"IZR_PARD_D_PERS", "IZR_PARD_K_PERS", "IZR_PARD_PVN_PERS"}},
    };
    // Row 0 holds the column headings and column 0 the captions, so fields start at row 1, column
    // 1. "Pārvietošana" puts PARV_D in column 1 and PARV_K in column 2 and leaves column 3 empty.
    int r = 1;
    for (const KontuRinda& k : rindas) {
        // The captions contain Latvian letters and need UTF-8, whereas the column names are plain
        // ASCII.
        g->addWidget(new QLabel(QString::fromUtf8(k.teksts), konti), r, 0);
        for (int i = 0; i < 3; ++i)
            if (k.kol[i]) g->addWidget(lauks(konti, k.kol[i]), r, i + 1);
        ++r;
    }
    abi->addWidget(konti, 0, Qt::AlignTop);
    abi->addStretch(1);
    btSavePOS = uzlPoga(tabPOSDati, "btSavePOS", QStringLiteral("&Saglabāt"));
    l->addWidget(btSavePOS);
    l->addStretch(1);
    connect(btSavePOS, &QPushButton::clicked, this, [this] { btSavePOSClick(); });
}

// Runs each time the page is opened: prepares the card, loads the period and decides whether
// saving is allowed.
void TPrecesUzlimjuDarbi::tabPOSDatiShow() {
    w->SagatavotZovadeKarti();
    const PrecesKarte& k = w->Karte;
    const QDate tagad = core::today();
    const db::Value no = k.v(QStringLiteral("POSATLDAT_NO")), lidz = k.v(QStringLiteral("POSATLDAT_LIDZ"));
    // A date editor cannot show an empty value, so a null date appears as today.
    dtPosNo->setDate(no.isNull() ? tagad : no.toDateTime().date());
    dtPosLidz->setDate(lidz.isNull() ? tagad : lidz.toDateTime().date());
    // Saving needs an open card and either the right to edit goods, or the right to create them
    // while the card is new. A user who may only create cannot save an existing goods item.
    const bool saglabat = w->KarteAtverta && (w->TiesLabotZovade || (w->TiesJaunaPrece && w->Karte.jauna));
    btSavePOS->setEnabled(saglabat);
}

void TPrecesUzlimjuDarbi::btSavePOSClick() {
    if (!w->KarteAtverta) return;
    // Moves the focus out of the field being edited, so that a half-typed date is taken over
    // before the editors are read; the keyboard shortcut alone would not move it.
    btSavePOS->setFocus();
    PrecesKomandasDarbs(w->Sesija, "btSavePOSClick", [this] {
        // Both dates go onto the card before SaveInN_KLPREC is called, and they go as shown,
        // including a today that stood for a null date.
        w->Karte.set(QStringLiteral("POSATLDAT_NO"), dtPosNo->date());
        w->Karte.set(QStringLiteral("POSATLDAT_LIDZ"), dtPosLidz->date());
        // the save leaves for the list page and puts the focus on its grid
        if (w->SaveInN_KLPREC() == 1) w->grdN_KLPREC->setFocus();
    });
}

// ---- the list's visible columns

void TPrecesUzlimjuDarbi::btKolonnasRaditClick() {
    // The dialog gets its settings key, value name and grid before Izvele shows it.
    TBrowFieldSel* s = RaditBrowFieldSel(w);
    s->Atslega = QStringLiteral("\\ZovadeKlasif");
    s->Vertiba = QStringLiteral("SelLaukuRinda");
    s->Rezgis = w->grdN_KLPREC;
    s->Izvele(w);
    // Applies the choice to the grid after the dialog closes. Key and value name must be the same
    // as those given to the dialog above, or the grid would read a different setting.
    IeladetKolonnuRedzamibu(w->grdN_KLPREC, 3, QStringLiteral("\\ZovadeKlasif"),
                            QStringLiteral("SelLaukuRinda"));
}
