#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSignalBlocker>
#include <QTableView>
#include <algorithm>
#include <functional>
#include <vector>

#include "list_view_model.h"
#include "views.h"

namespace quorvin::ui::qt {

namespace {

// A table view that says when its size changed, so its columns can be fitted again.
class FittingTableView final : public QTableView {
  public:
    using QTableView::QTableView;
    std::function<void()> onResize;

  protected:
    void resizeEvent(QResizeEvent* event) override {
        QTableView::resizeEvent(event);
        if (onResize) onResize();
    }
};

class ListViewView final : public ControlView {
  public:
    ListViewView(ui::ListView& list, FittingTableView& widget)
        : ControlView(list, widget),
          list_(list),
          widget_(widget),
          rows_(*new ListViewModel(list, &widget)) {
        widget.setModel(&rows_);
        widget.onResize = [this] { fitColumns(); };
        widget.setShowGrid(true);
        widget.setSelectionBehavior(QAbstractItemView::SelectRows);
        widget.setSelectionMode(QAbstractItemView::SingleSelection);
        widget.setEditTriggers(QAbstractItemView::NoEditTriggers);
        widget.setWordWrap(false);
        widget.verticalHeader()->hide();
        // Rows of one height need no per-row bookkeeping, however many there are.
        widget.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        widget.horizontalHeader()->setSectionsClickable(true);
        widget.horizontalHeader()->setHighlightSections(false);
        widget.horizontalHeader()->setStretchLastSection(true);
        QObject::connect(widget.horizontalHeader(), &QHeaderView::sectionClicked, context(),
                         [this](int column) { list_.clickColumn(column); });
        QObject::connect(widget.selectionModel(), &QItemSelectionModel::currentRowChanged,
                         context(), [this](const QModelIndex& current) {
                             if (!selecting_) list_.setSelected(current.row());
                         });
    }

    void release() override {
        widget_.onResize = nullptr;
        ControlView::release();
        rows_.release();
    }

  protected:
    void updateOwn(ui::Property property) override {
        switch (property) {
            case ui::Property::Columns:
            case ui::Property::Rows:
                reload();
                fitColumns();
                break;
            case ui::Property::ItemIndex:
                showSelected();
                break;
            default:
                break;
        }
    }

  private:
    // The table's own selection changes while it reloads are not the user's.
    void reload() {
        selecting_ = true;
        rows_.reload();
        selecting_ = false;
        showSelected();
    }

    // Every column at least as wide as its heading and the texts it shows (a date is never cut),
    // then widened toward its designed width as far as the list's width allows; the last one
    // takes what is left. Only the rows in view are measured, however long the list.
    void fitColumns() {
        const auto& columns = list_.columns();
        const int count = static_cast<int>(columns.size());
        std::vector<int> widths(columns.size());
        int used = 0;
        for (int c = 0; c < count; ++c) {
            widths[c] = std::max(widget_.horizontalHeader()->sectionSizeHint(c),
                                 static_cast<QAbstractItemView&>(widget_).sizeHintForColumn(c));
            used += widths[c];
        }
        int spare = widget_.viewport()->width() - used;
        for (int c = 0; c < count && spare > 0; ++c) {
            const int grow = std::min(spare, columns[c].width - widths[c]);
            if (grow <= 0) continue;
            widths[c] += grow;
            spare -= grow;
        }
        for (int c = 0; c < count; ++c)
            widget_.setColumnWidth(c, widths[c]);
    }

    void showSelected() {
        selecting_ = true;
        const int row = list_.selected();
        if (row < 0) {
            widget_.selectionModel()->clear();
        } else {
            widget_.selectionModel()->setCurrentIndex(
                rows_.index(row, 0),
                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        }
        selecting_ = false;
    }

    ui::ListView& list_;
    FittingTableView& widget_;
    ListViewModel& rows_;
    bool selecting_ = false;
};

}  // namespace

std::unique_ptr<ControlView> makeListViewView(ui::ListView& list, QWidget& parent) {
    return std::make_unique<ListViewView>(list, *new FittingTableView(&parent));
}

}  // namespace quorvin::ui::qt
