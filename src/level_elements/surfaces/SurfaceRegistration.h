#pragma once

// Registers the surfaces (and the ice's editor-callable switch methods) so level files can place them.
void RegisterSurfaceComponents();
