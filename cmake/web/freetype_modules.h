/*
 * The font modules of the web build, in place of freetype's list of every module: the game's
 * fonts are TrueType, drawn anti-aliased and unhinted, so only these three are ever called.
 * The others would be linked in only to be asked, and to refuse, each font the game opens.
 */
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
