#pragma once

class QTableView;

namespace ui {

// Keeps the first `rows` rows and `columns` columns of a table in place while the rest scrolls
// under them, as a spreadsheet's frozen panes. Three views over the same model and selection lie on
// top of the table (top band, left band, corner) and follow its section sizes and scrolling; clicks
// on them select the same cells. Call again after the model's shape changes.
void freezePanes(QTableView* table, int rows, int columns);

} // namespace ui
