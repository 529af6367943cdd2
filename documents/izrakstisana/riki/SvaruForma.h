#pragma once
#include "documents/izrakstisana/riki/IzrakstSvari.h"
#include "platform/ui/Form.h"

namespace ui {
class RadioGroup;
}

// "Kuros svaros svērt ?": the scales and whether a trailer is weighed; the last choice stays
// for the run.
class TKurSvert : public ui::Form {
public:
    explicit TKurSvert(QWidget* owner);
    ui::RadioGroup* rdKurSvert = nullptr;
};

// "Kura mašīna brauc ārā ?": the recorded tares of the client's vehicles.
class TKuraMasina : public ui::Form {
public:
    explicit TKuraMasina(QWidget* owner);
    ui::RadioGroup* rdKuraMasina = nullptr;
};

// The two windows and the message box as the weighing asks them.
SvaruSaites SvaruLogi(QWidget* owner);
