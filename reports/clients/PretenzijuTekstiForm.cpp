/*
 * Lets the user edit the claim-letter templates as raw RTF source, with a list of the usable
 * markers beside the editor. The chosen kind of claim decides which template file is loaded and
 * saved, through PretenzijasSagatave. Loading a file from elsewhere also moves the shared claims
 * folder, which then holds for saving here and for the letters made later. Activating the window
 * or clicking a kind reads the template again and replaces the text in the editor.
 */
#include "reports/clients/PretenzijuTekstiForm.h"

#include "platform/core/CodePage.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include "reports/clients/Pretenzijas.h"

#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

TPretenzijuTeksti* PretenzijuTeksti = nullptr;

namespace {

// The file as the editor shows it: its lines, whatever ends them.
bool Lasit(const QString& cels, QPlainTextEdit* e) {
    // When the file cannot be opened, the user sees the reason and the editor keeps its present
    // text.
    QFile f(cels);
    if (!f.open(QIODevice::ReadOnly)) {
        ui::msg().show(QStringLiteral("Nevar atvērt failu %1: %2").arg(cels, f.errorString()), QString(),
                       ui::Icon::Error);
        return false;
    }
    QString t = core::fromCp1257(f.readAll());
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // One final line end is taken off here and BitBtn1Click puts one back, so loading and saving
    // again does not add an empty line each time.
    if (t.endsWith(QLatin1Char('\n'))) t.chop(1);
    e->setPlainText(t);
    return true;
}

} // namespace

TPretenzijuTeksti::TPretenzijuTeksti(QWidget* owner) : ui::Form(owner, QStringLiteral("PretenzijuTeksti")) {
    setWindowTitle(QStringLiteral("Pretenziju teksti"));
    auto* v = new QVBoxLayout(this);
    auto* augsa = new QHBoxLayout;
    RichEdit1 = new QPlainTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setLineWrapMode(QPlainTextEdit::NoWrap);
    RichEdit1->setMinimumSize(480, 320);
    augsa->addWidget(RichEdit1, 1);
    auto* simboli = new QGroupBox(QStringLiteral("Vadības simboli"), this);
    simboli->setObjectName(QStringLiteral("GroupBox1"));
    auto* sv = new QVBoxLayout(simboli);
    // These are the names AizpilditPretenzijasRindu knows. The labels are only a reminder, so a
    // new marker has to be added in both places; a name listed only here would vanish from the
    // letters.
    for (const char* t :
         {"<DATUMS> - izdrukas datums", "<ORGNOS> - klienta nos.", "<PARADSSODS> - Parāds+soda %",
          "<PZSARAKSTS> -Pavadzīmju saraksts", "<PARADASUMMA> -Parāda summa", "<LIGUMADATUMS> -Līguma datums",
          "<LIGUMANR> -Līguma Nr.", "<KONSIGN> -Konsignācijas dienas", "<LIGSODS> -Līgumsods",
          "<TIRDZNADR> -Tirdzn. v. adrese", "<REGNR> - Klienta reģistrācijas Nr"})
        sv->addWidget(new QLabel(QString::fromUtf8(t), simboli));
    sv->addStretch(1);
    augsa->addWidget(simboli);
    v->addLayout(augsa, 1);
    auto* apaksa = new QHBoxLayout;
    PretenzijasVeids =
        new ui::RadioGroup(this, QStringLiteral("PretenzijasVeids"), QStringLiteral("Pretenzijas veids"),
                           {QStringLiteral("Pirmā pretenzija"), QStringLiteral("Atkārtotā pretenzija")});
    // The first kind is set before the clicked handler is attached, so building the window reads
    // no file; the first load comes from activated.
    PretenzijasVeids->setItemIndex(0);
    apaksa->addWidget(PretenzijasVeids);
    apaksa->addStretch(1);
    const auto poga = [&](QPushButton*& b, const char* vards, const char* teksts) {
        b = new QPushButton(QString::fromUtf8(teksts), this);
        b->setObjectName(QString::fromLatin1(vards));
        // Keeps Enter from pressing one of these buttons by default.
        b->setAutoDefault(false);
        apaksa->addWidget(b);
    };
    poga(BitBtn3, "BitBtn3", "Ielasīt no faila");
    poga(BitBtn1, "BitBtn1", "Saglabāt");
    poga(BitBtn2, "BitBtn2", "Aizvērt");
    v->addLayout(apaksa);
    PretenzijasVeids->clicked = [this](int) { IeladetTekstu(); };
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { reject(); });
}

void TPretenzijuTeksti::activated() {
    IeladetTekstu();
}

void TPretenzijuTeksti::IeladetTekstu() {
    const QString cels = PretenzijasSagatave(PretenzijasVeids->itemIndex() == 1);
    // A template that does not exist yet is passed over without a message, and the editor keeps
    // what it shows.
    if (QFile::exists(cels)) Lasit(cels, RichEdit1);
}

void TPretenzijuTeksti::BitBtn3Click() {
    const QString cels =
        ui::files().openFile(QStringLiteral("Ielasīt no faila"), QStringLiteral("RTF faili|*.rtf"));
    if (cels.isEmpty()) return;
    // Only the folder is remembered, not the file's name. After picking Cits.rtf in a folder with
    // the first kind chosen, saving writes Pretenzija.rtf in that folder.
    IestatitPretenzijuMapi(QFileInfo(cels).absolutePath());
    Lasit(cels, RichEdit1);
}

void TPretenzijuTeksti::BitBtn1Click() {
    const QString cels = PretenzijasSagatave(PretenzijasVeids->itemIndex() == 1);
    QSaveFile f(cels);
    QString t = RichEdit1->toPlainText();
    // The editor's text has bare line feeds, so they are widened to the line ends used in the
    // file.
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    // The steps run in order and stop at the first failure. The old template is replaced only by a
    // successful commit.
    if (!f.open(QIODevice::WriteOnly) || f.write(core::toCp1257(t + QStringLiteral("\r\n"))) < 0 ||
        !f.commit())
        ui::msg().show(QStringLiteral("Nevar ierakstīt failu %1: %2").arg(cels, f.errorString()), QString(),
                       ui::Icon::Error);
}

// The global pointer is handed to getOrCreate, so callers share one window instead of each
// building its own.
TPretenzijuTeksti* GetPretenzijuTeksti(QWidget* owner) {
    return ui::getOrCreate(PretenzijuTeksti, owner);
}
