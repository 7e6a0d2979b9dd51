#pragma once

// Registers the force and physics props (and their editor-callable methods) so level files can place them.
void RegisterPropComponents();
