/*
 * Builds, places and closes the worker editor that another screen shows inside itself. It keeps no
 * state of its own: the calling screen holds the pointer that create returns and passes it back to
 * close.
 */
#include "screens/EmbeddedEditor.h"

#include <exception>

#include "api/utils/APIUtility.h"
#include "api/utils/Tracer.h"
#include "utils/APIHelper.h"
#include "utils/EdgeAnchors.h"

namespace slush {

std::shared_ptr<HostedScreen> EmbeddedEditor::create(GameModule* game, const std::shared_ptr<rt::MovieClip>& holder,
                                                     const rt::Value& params, const std::string& where) {
  APIUtility util;
  if (!util.hasClass(APIHelper::CLASS_CHARACTER_EDITOR)) {
    Tracer::error("No worker editor to show ", where);
    return nullptr;
  }
  return util.getClassInstance(APIHelper::CLASS_CHARACTER_EDITOR, game, holder, params);
}

void EmbeddedEditor::keepWhole(const std::shared_ptr<rt::MovieClip>& holder, double left, double right) {
  EdgeAnchors::instance().fitBetween(holder, PANEL_LEFT, PANEL_RIGHT, PANEL_CENTRE_Y, PANEL_MARGIN, left, right);
}

void EmbeddedEditor::close(std::shared_ptr<HostedScreen>& editor) {
  if (!editor) return;
  // Let go first: the editor may end up back here while it closes.
  std::shared_ptr<HostedScreen> held = std::move(editor);
  // The move has already left the caller's pointer null, so a nested close returns at the check
  // above, while held keeps the editor alive until destroy is done.
  editor.reset();
  try {
    held->destroy();
  } catch (const std::exception& e) {
    Tracer::error("Error closing the worker editor: ", e.what());
  }
}

}  // namespace slush
