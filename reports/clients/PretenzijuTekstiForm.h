#pragma once
#include "platform/ui/Form.h"

class QPlainTextEdit;
class QPushButton;
namespace ui {
class RadioGroup;
}

// "Pretenziju teksti": the two claim-letter templates of the claim-texts folder, shown as their RTF
// text so every control word, the opening first line and the closing last line stay the user's to
// see and keep; a template can be taken from any RTF file, whose folder then becomes the claim-texts
// folder of the run (where the claim letters read their templates too).
class TPretenzijuTeksti : public ui::Form {
public:
    explicit TPretenzijuTeksti(QWidget* owner);

    QPlainTextEdit* RichEdit1 = nullptr;
    ui::RadioGroup* PretenzijasVeids = nullptr;
    QPushButton *BitBtn3 = nullptr, *BitBtn1 = nullptr, *BitBtn2 = nullptr;

    // The template of the chosen kind into the editor, when its file is there; else the editor keeps
    // what it showed.
    void IeladetTekstu();
    void BitBtn3Click(); // "Ielasīt no faila"
    void BitBtn1Click(); // "Saglabāt"

protected:
    void activated() override;
};

extern TPretenzijuTeksti* PretenzijuTeksti;
TPretenzijuTeksti* GetPretenzijuTeksti(QWidget* owner);
